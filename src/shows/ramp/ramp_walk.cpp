/*
 * Carries a show from its first walker to its closing, and leaves the closing's own steps to the
 * derived class. Start_Vocal sends out the first walker, and the catwalk reports back through the
 * callback that runs Last_Walk_Effeft. Once awaitGreeting has been called, a tap on the walker
 * leads through `greet` to `walkBack`.
 */
#include "shows/ramp/ramp_walk.h"

#include <utility>

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr float kSideOffset = 120;
constexpr int kHomePressedOpacity = 245;
constexpr int kHintZ = 50;
constexpr int kStoryZ = 300;
constexpr int kIrisZ = 10000000;
constexpr float kIrisOpen = 17;
constexpr int kWinnerStrides = 7;

}  // namespace

// Members are initialised in the order of their declaration, and the hint, the hosts and the
// catwalk are all built on the theatre, so `theatre_` must stay declared before them.
RampWalk::RampWalk(std::unique_ptr<Theatre> theatre, const Cast& cast, const WalkPlan& plan, const Hosts::Layout& hosts,
                   int homeZ)
    : cast_(cast),
      theatre_(static_cast<Theatre&>(*adopt(std::move(theatre)))),
      hint_(*theatre_.addAt<HintAnimation>(kHintZ)),
      hosts_(theatre_, hosts),
      catwalk_(theatre_, hint_, cast, plan, [this] { Last_Walk_Effeft(); }) {
    useWideLayout(kSideOffset);
    addHomeButton({60 - sideOffset(), 708}, homeZ);
    theatre_.startFlashLights(&walker());
    EnableTouch();
}

void RampWalk::openLevel() {
    play_BG_Music(Music::RampWalk);
    addStoryPanel(kStoryZ, kNoTag)->Show_Text();
}

void RampWalk::Start_Vocal() {
    scheduleOnce("first walker", 1.5f, [this] { catwalk_.Front_Girl_Walk(); });
    startFlashes();
}

void RampWalk::LevelScreenReplace() {
    GameLayer::LevelScreenReplace();
    openScene(SceneId::LevelScreen, 1);
}

// Touches -----------------------------------------------------------------------------------------------------------

bool RampWalk::onTouchesBegan(const Touch& touch) {
    // While the theatre is locked, touches are claimed but do nothing.
    if (theatre_.locked()) return true;
    if (pressHome(touch)) {
        homeButton()->setOpacity(kHomePressedOpacity);
    } else if (touch.hits(&walker())) {
        // The flag is cleared as it is read, so a second tap goes to the catwalk and she greets
        // only once.
        std::exchange(awaitsGreeting_, false) ? greet() : catwalk_.tap();
    }
    return true;
}

void RampWalk::onTouchesEnded(const Touch&) {
    if (!theatre_.locked()) ToolTouchEnd();
}

// The closing -------------------------------------------------------------------------------------------------------

void RampWalk::dimHouse(std::function<void()> atCheer, std::function<void()> beforeLastStage,
                        std::function<void()> whenLit) {
    Sprite* iris = createSprite(this, "Ramp_Walk_Iris.png", {512, 450}, kIrisZ);
    iris->setScale(kIrisOpen);
    iris->run(sequence(scaleTo(1, 0.9f), scaleTo(2, kIrisOpen), removeSelf()));

    // Puts up a veil at once and returns what lifts it, 2.5 seconds after being called. That may
    // be called only once, as the veil then removes itself.
    const auto addVeil = [this](int zOrder, std::function<void()> lifted) {
        Sprite* veil = createSprite(this, "F_R_W_dim_Light_4.png", kCentre, zOrder);
        return [veil, lifted] { veil->run(sequence(wait(0.5f), fadeOut(2), call(lifted), removeSelf())); };
    };
    // Built from last to first, since each veil needs the next one's lift. The first starts at 0.2
    // seconds, so beforeLastStage comes at about 5.2 and whenLit at about 7.7.
    const auto liftLast = addVeil(1, std::move(whenLit));
    const auto liftSecond = addVeil(10, [beforeLastStage, liftLast] {
        beforeLastStage();
        liftLast();
    });
    const auto liftFirst = addVeil(10, liftSecond);

    after(0.2f, [this, steam = theatre_.addSteam(), atCheer, liftFirst] {
        audio::playEffect(kCheer);
        atCheer();
        steam->restart();
        startFlashes();
        liftFirst();
    });
}

float RampWalk::Win_Girl_Walk() { return walker().walk(kWavingGait, kWinnerStrides); }

void RampWalk::hintAtGreeting() { hint_.ShowTapHintHand({583.88, 410.96}, 0, 0.1f); }

void RampWalk::greet() {
    hint_.HideHint();
    hosts_.sayHello();
    audio::playEffect(kCheer);
    after(walker().play("Hii"), [this] { walkBack(); });
}

void RampWalk::leaveWaving(Mark from, int zOrder, Mark to, std::function<void()> arrived) {
    Model& back = catwalk_.backWalker();
    // The front view is only hidden and not moved here, so it reappears wherever it was last put.
    walker().setVisible(false);
    back.setVisible(true);
    standAt(&back, from);
    back.setZOrder(zOrder);
    back.play(kWavingGait.stride, true);
    back.run(sequence(travelTo(kLeavingSeconds, to), hide(), call([this, arrived] {
                          walker().setVisible(true);
                          arrived();
                      })));
}

}  // namespace mq::shows
