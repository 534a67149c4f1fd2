/*
 * Paints a mask on each arm, then has it rinsed and dried off with a second shower and towel that
 * slide in from the right. Painting, rinsing and drying each keep their own record of the sides
 * done, and completing one brings on the next: paint leads to bringShower, rinse to bringTowel and
 * dry to finish. A touch can take only the tool in offered_, and a drag moves it only while
 * inHand_ is set. The constructor just places the hidden masks; addTools must follow once the
 * scene has its panel.
 */
#include "spa/underarms/arm_masks.h"

#include "shell/toolkit/toolkit.h"
#include "spa/underarms/underarm_layout.h"

namespace mq::spa {
namespace {

using namespace underarm;

struct Arm {
    const char* mask;
    std::array<Point, 5> strokes;
    Point sparkle;
    Rect area;
    float showerExit;  ///< How far the shower slides away when this arm was rinsed last.
};

constexpr PerSide<Arm> kArms{{
    {"UA_ColorDurt_1.png",
     {{{445, 451}, {318, 525}, {435, 345}, {318, 525}, {445, 451}}},
     {373, 596},
     {{309, 461}, {146, 221}},
     800},
    {"UA_ColorDurt_2.png",
     {{{727, 455}, {853, 521}, {754, 364}, {853, 521}, {727, 455}}},
     {820, 601},
     {{701, 433}, {168, 255}},
     1500},
}};
constexpr Point kLeftDrops[] = {{423, 612}, {392, 633}, {359, 648}, {324, 654}, {336, 625},
                                {342, 593}, {368, 565}, {388, 538}, {410, 515}, {447, 485}};
constexpr Point kRightDrops[] = {{728, 592}, {760, 612}, {794, 632}, {821, 647}, {858, 667}, {853, 633},
                                 {835, 598}, {811, 575}, {785, 546}, {763, 514}, {735, 497}};

// The shower and the towel wait here and come in by kEntrance, so both stop at (1750 - 900, 280) =
// (850, 280).
constexpr Point kWings{1750, 280};
constexpr Point kEntrance{-900, 0};
constexpr Point kDragGoal{409, 558};
constexpr float kSmallBrushScale = 0.5f;
constexpr RubSound kTowelRub{"towel.mp3", 0.6f};

}  // namespace

ArmMasks::ArmMasks(PanelScene& scene, Point place)
    : scene_(scene), painting_(kElbowArrows), rinsing_(kElbowArrows), drying_(kElbowArrows) {
    for (const Side side : kBothSides) {
        masks_[side] = createSprite(&scene, kArms[side].mask, place);
        masks_[side]->setOpacity(0);
    }
}

void ArmMasks::addTools() {
    smallBrush_ = createSprite(scene_.panel().icon(MaskBrush), kTools[MaskBrush].look.held, {107, 69});
    smallBrush_->setScale(kSmallBrushScale);
    smallBrush_->setColor(kUnavailableTint);
    drops_ = {Field::ofDrops(scene_, kLeftDrops), Field::ofDrops(scene_, kRightDrops)};
    shower_ = createSprite(&scene_, kShowerLook.held, kWings, kToolZ);
    shower_->setAnchor(kShowerLook.anchor);
    water_ = addShowerWater(shower_);
    water_->stop();
    towel_ = createSprite(&scene_, kTowelLook.held, kWings, kToolZ);
    towel_->setAnchor(kTowelLook.anchor);
}

// The brush ---------------------------------------------------------------------------------------------------------

void ArmMasks::offerBrush() {
    ScaleInOutEffect(smallBrush_, 0.6f);
    tintAfter(smallBrush_, 0.3f, kWhite);
}

// Shows the icon, which is the bowl, and hides only its child, the small brush, so that the brush
// alone seems to leave the shelf.
void ArmMasks::takeBrush() {
    scene_.panel().icon(MaskBrush)->setVisible(true);
    smallBrush_->setVisible(false);
}

void ArmMasks::putBrushBack(float delay) { smallBrush_->run(sequence(wait(delay), show())); }

// One touch on an open elbow does the whole arm. The five strokes take 5 * 0.5 = 2.5 seconds; the
// mask waits 0.5 and fades in over 2, so it is complete as the last stroke ends.
void ArmMasks::paint(const Rect& brush) {
    const auto side = painting_.trigger(brush, kElbows);
    if (!side) return;
    scene_.letGoAndLock(3.3f);
    std::vector<Action> strokes;
    for (const Point end : kArms[*side].strokes) strokes.push_back(moveTo(0.5f, end));
    scene_.panel().held(MaskBrush)->run(sequence(sequence(std::move(strokes)), scene_.panel().flightHome(MaskBrush)));
    putBrushBack(2.8f);
    masks_[*side]->run(sequence(wait(0.5f), fadeIn(2)));
    scene_.sparkle(kArms[*side].sparkle, 2.5f);
    scene_.run(sequence(wait(0.5f), playSound("mask common.mp3")));
    if (painting_.finished()) bringShower();
}

void ArmMasks::bringShower() {
    scene_.scheduleOnce(&SpaScene::AppriciationVocal, 3);
    // Must come after the 2.8 seconds at which paint shows the small brush again, because stopping
    // its actions sooner would cancel that and leave it hidden. The scale is set anew since a
    // stopped pulse can leave it at another size.
    scene_.after(2.9f, [this] {
        smallBrush_->stopActions();
        smallBrush_->setScale(kSmallBrushScale);
        smallBrush_->setColor(kUnavailableTint);
    });
    tintAfter(scene_.panel().icon(MaskBrush), 2.9f, kUnavailableTint);
    offered_ = shower_;
    // Arrives after 2.5 + 0.8 = 3.3 seconds, just when the drag hint is due.
    shower_->run(sequence(wait(2.5f), moveBy(0.8f, kEntrance)));
    scene_.hints().showDrag(3.3f, {811, 295}, kDragGoal, 2.5f);
}

// The second shower and towel ---------------------------------------------------------------------------------------

void ArmMasks::takeSecondTool(const Touch& touch) {
    if (!touch.hits(offered_)) return;
    scene_.hints().hideDrag();
    TapButtonSound();
    BouncingJelly(offered_);
    inHand_ = true;
    scene_.HideUI();
    (offered_ == shower_ ? rinsing_ : drying_).showArrows(scene_.hints());
    if (offered_ != shower_) return;
    SpaScene::loopToolSound("shower.mp3");
    water_->restart();
}

void ArmMasks::dragSecondTool(Point finger) {
    if (!inHand_) return;
    offered_->setPosition(finger);
    offered_ == shower_ ? rinse(finger) : dry();
}

// Sends the tool back to (850, 280) from wherever the finger left it. The sides already done stay
// recorded, so the work goes on when it is taken again.
void ArmMasks::putSecondToolDown() {
    if (!inHand_) return;
    scene_.hints().hideAll();
    letGo(kReturnLock);
    offered_->run(moveTo(0.3f, kWings + kEntrance));
    if (offered_ == towel_) showTowelDrag(kReturnLock);
}

void ArmMasks::letGo(float lock) {
    inHand_ = false;
    water_->stop();
    SpaScene::stopToolSound();
    scene_.letGoAndLock(lock);
}

// Each move tests the arms still open. A side comes back only in the move that completes the
// second arm, so bringTowel runs once.
void ArmMasks::rinse(Point finger) {
    const Rect jet = scene_.reach(kShowerReach, finger);
    const auto last = rinsing_.work([&](Side side) {
        if (!jet.intersects(kArms[side].area)) return false;
        scene_.hints().hideArrow(side);
        return wearAway(masks_[side], {.goneAt = 9});
    });
    if (last) bringTowel(*last);
}

void ArmMasks::bringTowel(Side rinsedLast) {
    scene_.sparkle({586, 566}, 0.1f);
    showTowelDrag(1);
    // Clears inHand_, so the rest of this drag cannot move the towel once that becomes offered_;
    // it needs a touch of its own.
    letGo(2);
    for (Field& drops : drops_) drops.showAll();
    // From far on the left, the slide alone does not take it off the screen.
    shower_->run(sequence(moveBy(1, {kArms[rinsedLast].showerExit, 0}), place(kParked)));
    offered_ = towel_;
    towel_->run(moveBy(1, kEntrance));
}

void ArmMasks::showTowelDrag(float delay) { scene_.hints().showDrag(delay, {856, 325}, kDragGoal, 1.5f); }

void ArmMasks::dry() {
    const auto wipe = [this](Side side) {
        return scene_.rubbed(drops_[side].clear(towel_->boundingBox()), &kTowelRub);
    };
    if (drying_.work(wipe)) finish();
}

void ArmMasks::finish() {
    ToolPanel& panel = scene_.panel();
    scene_.sparkle({588, 578}, 0.2f);
    letGo(kReturnLock);
    offered_ = nullptr;
    towel_->run(sequence(moveBy(1, -kEntrance), place(kParked)));
    // The brush's icon already went grey in bringShower, so what passOn would do is split: here
    // only the next tool, the spray, is whitened.
    panel.flyStar(MaskBrush, {592, 418}, 0.1f);
    ScaleInOutEffect(panel.icon(Spray), 1);
    tintAfter(panel.icon(Spray), 1, kWhite);
}

}  // namespace mq::spa
