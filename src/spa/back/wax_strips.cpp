/*
 * Pulls off two patches in turn, with side_ choosing the row of kSides and the patch that belong
 * together. takeStrip puts a fresh strip in the hand, and apply starts the pull once the strip
 * covers the target. The first pull moves side_ on, and the second hands over to the next tool.
 */
#include "spa/back/wax_strips.h"

#include "shell/toolkit/toolkit.h"
#include "spa/back/back_layout.h"

namespace mq::spa {
namespace {

using namespace back;

// The frames text is a format pattern: number 1 is the strip in the hand, and 2 to 4 are shown
// during the pull.
struct WaxSide {
    const char* patch;
    Point patchPlace;
    Point arrow;
    const char* frames;
    Point stripPlace;
};

constexpr std::array<WaxSide, 2> kSides{{
    {"BBP_Wax2.png", {536, 344}, {549, 354}, "BBP_WaxUseLeft_%d.png", {489, 324}},
    {"BBP_Wax1.png", {681, 350}, {679, 354}, "BBP_WaxUseRight_%d.png", {710, 316}},
}};
/// A strip that covers this point finds its patch by itself.
constexpr Point kTarget{581, 387};
// Must cover the whole of pullOff, which adds up to 1.75 seconds: 0.25 + 0.2 + 0.3 + 0.3 + 0.2 +
// 0.5.
constexpr float kPullSeconds = 2.3f;

Action pullOff(const WaxSide& side) {
    const auto frame = [&](int number) { return ImageChange::create(getFormatedString(side.frames, number)); };
    return sequence(moveTo(0.25f, side.stripPlace), wait(0.2f), frame(2), wait(0.3f), frame(3), wait(0.3f), frame(4),
                    wait(0.2f), moveBy(0.5f, {0, -500}));
}

}  // namespace

WaxStrips::WaxStrips(PanelScene& scene) : scene_(scene) {
    for (const int side : {1, 0}) {
        patches_[side] = createSprite(&scene, kSides[side].patch, kSides[side].patchPlace);
        patches_[side]->setOpacity(180);
    }
}

void WaxStrips::showHint() { scene_.hints().showArrow(0, kSides[side_].arrow); }

void WaxStrips::takeStrip() {
    ToolPanel& panel = scene_.panel();
    panel.icon(Wax)->setVisible(true);
    panel.replaceHeld(Wax, getFormatedString(kSides[side_].frames, 1), panel.held(Wax)->position());
}

void WaxStrips::apply(const Rect& strip) {
    if (!strip.contains(kTarget)) return;
    scene_.letGoAndLock(kPullSeconds);
    // The delays here follow pullOff and must change with it: the sound at 0.75 seconds meets
    // frame 3, and the patch vanishes at 0.45, when frame 2 appears.
    scene_.run(sequence(wait(0.75f), playSound("wax remove.mp3")));
    patches_[side_]->run(sequence(wait(0.45f), hide()));
    scene_.panel().held(Wax)->run(pullOff(kSides[side_]));
    // side_ stays 1 here, and finish() reads the second patch's position through it.
    if (side_ == 1) return finish();
    scene_.sparkle(patches_[side_]->position(), 1.3f);
    side_ = 1;
}

void WaxStrips::finish() {
    ToolPanel& panel = scene_.panel();
    panel.icon(Wax)->stopActions();
    scene_.after(kPullSeconds, [&panel] { ScaleInOutEffect(panel.icon(Remover)); });
    panel.flyStar(Wax, patches_[side_]->position(), 0.5f);
    Appreciation_Dressup_Makup();
    panel.passOn(Wax, 0.3f);
    panel.shrinkPage(0, 2.6f);
    panel.growPage(1, 2.8f);
}

}  // namespace mq::spa
