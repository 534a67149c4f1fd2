/*
 * Runs the underarm level, where eight tools take their turns on both arms. The constructor builds
 * the girl from back to front, then the panel, then whatever needs the panel or lies over it. A
 * touch is offered to the buttons, then to the panel's tools, then to the second tools of masks_.
 * Drags of a panel tool end in work, which hands over to one method per tool; most of these ask a
 * TwoSidedTask which arms are open and close the tool when both are done. The last spray leads to
 * finish, which closes the level.
 */
#include "spa/underarms/under_arms_view.h"

#include "shell/toolkit/toolkit.h"
#include "spa/tools/blinks.h"
#include "spa/underarms/underarm_layout.h"

namespace mq::spa {
namespace {

using namespace underarm;

struct GirlPlaces {
    Point body, eyeWhites, eyeball, blink, eyelash, masks;
};

constexpr PerGirl<GirlPlaces> kGirlPlaces{{
    {{585, 372}, {581, 592}, {581, 592}, {581, 592}, {582, 597}, {584, 563}},
    {{585, 372}, {584, 580}, {584, 580}, {584, 580}, {583, 583}, {585, 556}},
    {{585, 372}, {584, 580}, {584, 580}, {584, 581}, {584, 580}, {585, 556}},
    {{581, 364}, {581, 585}, {581, 585}, {582, 583}, {581, 586}, {581, 564}},
    {{585, 372}, {587, 586}, {586, 584}, {586, 584}, {586, 589}, {585, 571}},
}};

struct SideRow {
    const char* hair;
    const char* dust;
    Point shaver;
    Point shaveSparkle;
    Point sprayCan;
    // When this side is done last:
    float soapTintDelay;
    float endDelay;
};

// Indexed by Side, so the left arm comes first. The numbers in the hair pictures run the other
// way: the left arm uses UA_ArmDurt_2.png.
constexpr PerSide<SideRow> kSides{{
    {"UA_ArmDurt_2.png", "UA_DirtL_1.png", {457, 324}, {466, 429}, {505, 321}, 0.5f, 1.2f},
    {"UA_ArmDurt_1.png", "UA_DirtL_2.png", {706, 324}, {699, 421}, {765, 327}, 0.3f, 1.3f},
}};

constexpr Point kPimples[] = {{414, 526}, {461, 471}, {694, 470}, {753, 526}};
constexpr Point kLeftBubbles[] = {{459, 430}, {490, 442}, {498, 423}, {483, 404},
                                  {469, 388}, {446, 418}, {441, 446}, {467, 456}};
constexpr Point kRightBubbles[] = {{686, 416}, {691, 450}, {715, 460}, {734, 447}, {733, 432},
                                   {720, 416}, {702, 396}, {677, 399}, {721, 387}, {685, 380}};
constexpr Point kLeftDrops[] = {{432, 491}, {469, 499}, {438, 455}, {465, 432},
                                {483, 403}, {505, 425}, {483, 460}, {511, 460}};
constexpr Point kRightDrops[] = {{678, 464}, {701, 486}, {725, 487}, {738, 464}, {710, 449},
                                 {717, 422}, {674, 425}, {698, 403}, {674, 392}, {698, 376}};
constexpr RubSound kTowelRub{"towel.mp3", 0.7f};

}  // namespace

void TapBtnSoundd() { audio::playEffect("common pick.mp3"); }

// Building ----------------------------------------------------------------------------------------------------------

UnderArmsView::UnderArmsView()
    : PanelScene("UA_BG.jpg"),
      lathering_(kArmpitArrows),
      rinsing_(kArmpitArrows),
      drying_(kArmpitArrows),
      shaving_(kArmpitArrows),
      scrubbing_(kElbowArrows),
      spraying_(kArmpitArrows) {
    state.WhichLevelFaceSpa = 0;
    addHome(Corner::Right);
    addParkedButtons();
    CharacterCreate();
    Create_PlayArea();
    bubbles_ = {Field::ofBubbles(*this, kBubbleImage, kLeftBubbles),
                Field::ofBubbles(*this, kBubbleImage, kRightBubbles)};
    drops_ = {Field::ofDrops(*this, kLeftDrops), Field::ofDrops(*this, kRightDrops)};
    // Needs both masks_, which CharacterCreate makes through addTargets, and the panel from
    // Create_PlayArea, so it cannot move above either call.
    masks_->addTools();
    addStoryPanel();
}

// The order of creation is the drawing order: the eyes go in before the body, which therefore lies
// over them, and the lashes and lids come after it.
void UnderArmsView::CharacterCreate() {
    const GirlPlaces& places = chosen(kGirlPlaces);
    createSprite(this, girlImage("UA_Ch_BackPart%d.png"), places.eyeWhites);
    createSprite(this, girlImage("UA_Ch_EyeBall%d.png"), places.eyeball);
    createSprite(this, girlImage("UA_Ch_Body_%d_1.png"), places.body);
    Sprite* eyelash = createSprite(this, girlImage("UA_Ch_EyeLash%d.png"), places.eyelash);
    Sprite* lids = createSprite(this, girlImage("UA_Ch_EyeBlink%d.png"), places.blink);
    lids->setVisible(false);
    lids->run(swapBlink(eyelash, random::between(2, 3.2f), 0.1f));
    addTargets(places.masks);
    createSprite(this, "BBP_Item.png", {594, 101}, 3);
}

// Adds what the tools will remove. The masks come after the hair and the elbow dirt so that they
// cover them, while the stink and the pimples go on top of the masks.
void UnderArmsView::addTargets(Point maskPlace) {
    for (const Side side : kBothSides) hair_[side] = createSprite(this, kSides[side].hair, kArmpits[side]);
    for (const Side side : kBothSides) dust_[side] = createSprite(this, kSides[side].dust, kElbows[side]);
    masks_.emplace(*this, maskPlace);
    const auto wafts = numbered("UA_DurtAnimation_%d.png", 1, 11);
    for (const Side side : kBothSides) {
        smell_[side] = createSprite(this, wafts.front(), kArmpits[side]);
        smell_[side]->setAnchor({0.5f, 0.15f});
        // The picture's stink leans away from her on the right; on the left it is turned round to do the same.
        if (side == Left) smell_[side]->setScaleX(-1);
        smell_[side]->run(frameLoop(wafts, 0.2f));
    }
    pimples_.emplace(*this, kPimples, 0.25f);
}

void UnderArmsView::Create_PlayArea() {
    addPanel({.tools = kTools, .x = -3.0f * state.I5_Width, .inset = 0, .heardIcons = std::ssize(kTools)}, 0.1f);
    addShowerWater(panel().held(Shower));
    Sprite* can = panel().held(Spray);
    // The mist is a child of the can and starts 15 below its top edge, so it follows the can
    // wherever spray sends it.
    mist_ = addIdleParticles(can, "spray.plist", {can->middle().x + 5, can->size().height - 15}, -1);
    mist_->setScaleX(-1);
}

// Touches -----------------------------------------------------------------------------------------------------------

bool UnderArmsView::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch) || pressParkedButtons(touch, SceneId::None, SceneId::FaceSpaView)) return false;
    // The second shower or towel is tried only when the panel gives no tool, so one touch does not
    // pick up two. Moves and releases keep the same order.
    if (!takeTool(touch)) masks_->takeSecondTool(touch);
    return true;
}

void UnderArmsView::onTouchesMoved(const Touch& touch) {
    const Point finger = touch.in(*this);
    if (!dragTool(finger)) masks_->dragSecondTool(finger);
}

void UnderArmsView::onTouchesEnded(const Touch&) {
    if (!putToolDown()) masks_->putSecondToolDown();
}

// The tools ---------------------------------------------------------------------------------------------------------

void UnderArmsView::HintShow(int tool) {
    switch (tool) {
        case Soap: return lathering_.showArrows(hints());
        case Shower: return rinsing_.showArrows(hints());
        case Towel: return drying_.showArrows(hints());
        case Shaver: return shaving_.showArrows(hints());
        case Remover: return pimples_->showHints();
        case DustRemover: return scrubbing_.showArrows(hints());
        case MaskBrush: return masks_->showBrushHints();
        case Spray: return spraying_.showArrows(hints());
    }
}

void UnderArmsView::toolTaken(int tool) {
    switch (tool) {
        case Shower: return loopToolSound("shower.mp3");
        case Remover: return Pimples::raise(panel().held(tool));
        case MaskBrush: return masks_->takeBrush();
    }
}

void UnderArmsView::work(int tool, Point finger) {
    // The shower and the remover work from the finger; the other tools use the whole box of the
    // held picture, so a change to its size or anchor changes what they reach.
    const Rect box = panel().held(tool)->boundingBox();
    switch (tool) {
        case Soap: return lather(box);
        case Shower: return rinse(finger);
        case Towel: return dry(box);
        case Shaver: return shave(box);
        case Remover:
            if (pimples_->pop(finger)) finishTool({.starFrom = {614, 364}});
            return;
        case DustRemover: return scrub(box);
        case MaskBrush: return masks_->paint(box);
        case Spray: return spray(box);
    }
}

void UnderArmsView::toolPutDown(int tool) {
    if (tool == Remover) Pimples::lower(panel().held(tool));
    if (tool == MaskBrush) masks_->putBrushBack(0.3f);
}

// The side that comes back is the one that completed the task, and it picks the delay of the tint:
// 0.5 when the left arm was last, 0.3 when it was the right.
void UnderArmsView::lather(const Rect& soap) {
    const auto last = lathering_.work([&](Side side) { return rubbed(bubbles_[side].lather(soap), &kSoapRub); });
    if (last) finishTool({.starFrom = {590, 414}, .tintDelay = kSides[*last].soapTintDelay});
}

void UnderArmsView::rinse(Point finger) {
    const Rect jet = reach(kShowerReach, finger);
    if (!rinsing_.work([&](Side side) { return rubbed(bubbles_[side].clear(jet)); })) return;
    finishTool({.starFrom = {591, 422}});
    // The drops appear only when both arms are rinsed; they are what dry then wipes away.
    for (Field& drops : drops_) drops.showAll();
}

void UnderArmsView::dry(const Rect& towel) {
    if (drying_.work([&](Side side) { return rubbed(drops_[side].clear(towel), &kTowelRub); })) {
        finishTool({.starFrom = {591, 416}});
    }
}

// One touch on an open armpit shaves the whole side. The shaver arrives at 0.25 seconds, strokes
// down by 100 from 0.35 to 1.05 and flies home from 1.15. On the left that is from (457, 324) to
// (457, 224). The hair starts to fall at 0.75, during the stroke, and is parked at 0.75 + 1.3 =
// 2.05, after it has faded.
void UnderArmsView::shave(const Rect& shaver) {
    const auto side = shaving_.trigger(shaver, kArmpits);
    if (!side) return;
    letGoAndLock(2.5f);
    panel().held(Shaver)->run(sequence(moveTo(0.25f, kSides[*side].shaver), wait(0.1f), moveBy(0.7f, {0, -100}),
                                       wait(0.1f), panel().flightHome(Shaver)));
    hair_[*side]->run(sequence(wait(0.75f), together(moveBy(0.9f, {0, -200}), fadeOut(1.3f)), place(kParked)));
    sparkle(kSides[*side].shaveSparkle, 1.65f);
    run(sequence(wait(0.25f), playSound("shaving razor.mp3")));
    if (shaving_.finished()) finishShaver(*side);
    panel().showIconAfter(Shaver, 0.75f);  // Last, because finishing stops the icon's actions.
}

// Ends the first page, with timings that depend on the side shaved last. The icon's old actions
// are stopped before the star and passOn, so whatever those start on it keeps running.
void UnderArmsView::finishShaver(Side last) {
    panel().icon(Shaver)->stopActions();
    panel().flyStar(Shaver, kSides[last].shaveSparkle, last == Left ? 0.1f : 0.5f);
    after(2.5f, [this, last] {
        if (last == Left) praise();
        ScaleInOutEffect(panel().icon(Remover));
    });
    if (last == Left) {
        panel().passOn(Shaver, 0.7f);
        panel().shrinkPage(0, 3.5f);
        // These are the four tools of the second page. With Remover as 4 and Spray as 7, the
        // delays run from 3.4 to 3.7 seconds, so the icons wobble one after another.
        for (int tool = Remover; tool <= Spray; ++tool) BouncingJelly(panel().icon(tool), 0.2f, 3 + 0.1f * tool);
    } else {
        panel().passOn(Shaver, 1.3f);
        panel().shrinkPage(0, 3.2f);
        panel().growPage(1, 3.2f);
    }
}

// The pad wears the dirt only in moves where its box contains the elbow point. Returning false
// leaves the side open, so a miss costs nothing and the dirt keeps the wear it has.
void UnderArmsView::scrub(const Rect& pad) {
    const auto scrubSide = [&](Side side) {
        if (!pad.contains(kElbows[side])) return false;
        hints().hideArrow(side);
        playRubSound(kCottonRub);
        return wearAway(dust_[side], {.goneAt = 9});
    };
    if (!scrubbing_.work(scrubSide)) return;
    retireTool({.starFrom = {592, 565}, .lock = 0.6f});
    // The next tool's bowl stays on the shelf, so the small brush in it has to be pulsed and
    // whitened separately.
    masks_->offerBrush();
}

// One touch on an open armpit sprays that side. The can arrives at 0.3 seconds and leaves at 0.9;
// the mist runs between, from 0.35 to 0.85. The stink fades from 0.3 to 1.2, just before the touch
// lock of 1.5 runs out.
void UnderArmsView::spray(const Rect& can) {
    const auto side = spraying_.trigger(can, kArmpits);
    if (!side) return;
    letGoAndLock(1.5f);
    sparkle(kArmpits[*side], 0.1f);
    panel().held(Spray)->run(sequence(moveTo(0.3f, kSides[*side].sprayCan), wait(0.6f), panel().flightHome(Spray)));
    after(0.35f, [this] {
        playToolSound("spray.mp3");
        mist_->restart();
    });
    after(0.85f, [this] { mist_->stop(); });
    smell_[*side]->run(sequence(wait(0.3f), fadeOut(0.9f)));
    // Not an action of the icon, whose actions the ending may stop in the same step.
    after(1.2f, [this] { panel().icon(Spray)->setVisible(true); });
    if (!spraying_.finished()) return;
    panel().flyStar(Spray, {592, 418}, 0.1f);
    // Counted from the touch, not from the end of the can's flight: 1.2 seconds when the left side
    // was last and 1.3 for the right, so the stink has faded by then.
    after(kSides[*side].endDelay, [this] { finish(); });
}

// Touches are turned off before the 1.5 seconds that lead to the close, so no tool can be taken
// during the celebration.
void UnderArmsView::finish() {
    PlayVocal("NiceIt looking beautiful.mp3");
    panel().icon(Spray)->stopActions();
    panel().passOn(Spray, 0.3f);
    celebrate(0.5f);
    disableTouchForGood();
    closeLevelAfter(1.5f);
}

}  // namespace mq::spa
