#include "spa/back/body_back_part_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/toolkit/toolkit.h"
#include "spa/back/back_layout.h"

namespace mq::spa {
namespace {

using namespace back;

constexpr PerGirl<Point> kEyelashPlaces{{{506, 674}, {497, 682}, {502, 671}, {497, 677}, {500, 670}}};
constexpr std::array<Point, 4> kRubArrows{{{542, 460}, {672, 460}, {542, 310}, {672, 310}}};
constexpr Ending kWashEnding{.starFrom = {615, 344}};
constexpr RubSound kTowelRub{"towel.mp3", 0.69f};
/// The light follows the finger no higher.
constexpr float kLightCeiling = 530;
constexpr Point kTanTarget{668, 415};
/// The spray's mist, which the pack blows to the side, is turned to blow down and to the left, from a gun held above
/// and to the right of her back onto it: its box, where it tans, lies below its mouth.
constexpr float kMistTurn = -55;
constexpr int kTanHitsNeeded = 257;
/// The shower rinses a box far larger than the pack's jet of water. So that its water runs over what it rinses, down to
/// the far end of it, the jet is aimed from the head at the lowest foam in the box, fans out to either end of that, and
/// falls a little past it, onto her back.
struct WaterAim {
    float speed = 710;     ///< Of the pack's water, which falls 400 in its life.
    float freeFall = 400;  ///< Upright, while there is no foam to aim at.
    float past = 30;
    /// The middle of the fan falls no further past the lowest foam: its edges, as long, would fall beside her waist.
    float fanPast = 10;
    float shortest =
        60;  ///< Foam nearer below the head than this, or above it, is rinsed by the water falling upright.
    float steepest = 40;  ///< In degrees from upright, of either edge of the fan.
    /// The fan ends so far within either end of the foam, which is wider across her shoulders than at her waist.
    float inset = 90;
};
constexpr WaterAim kWaterAim;

constexpr std::array<const char*, 10> kToolVoices{
    "Apply some soap.mp3",
    "Use the shower.mp3",
    "Use the towel.mp3",
    "Remove the unwanted hair with the help of waxing strips.mp3",
    "Remove the pimples.mp3",
    nullptr,
    nullptr,
    "Apply the cream.mp3",
    "Use the shower.mp3",
    "Use the towel.mp3",
};
constexpr std::array kPraises{"fantatic.mp3",     "amazing.mp3",    "awesome.mp3",  "beautiful.mp3", "perfect.mp3",
                              "mind blowing.mp3", "impressive.mp3", "too good.mp3", "welldone.mp3",  "wow.mp3"};

}  // namespace

// Building ----------------------------------------------------------------------------------------------------------

BodyBackPartView::BodyBackPartView() : PanelScene("BBP_bg.jpg") {
    state.WhichSubLevel = Destination::BackSpa;
    addHome(Corner::Right, {.sound = TapSound, .waitsByItself = true});
    next_ = addNext(Corner::Right);
    Create_PlayArea();
    drops_ = Field::ofDrops(*this, kDrops);
    bubbles_ = Field::ofBubbles(*this, kBubbleImage, kBubbles);
    addStoryPanel();
    scheduleOnce(&BodyBackPartView::Start_Vocal, 1);
    scheduleOnce(&BodyBackPartView::Entry_Sound, 1.5f);
}

void BodyBackPartView::Create_PlayArea() {
    const auto margin = static_cast<float>(state.I5_Width);
    addPanel({.tools = kTools, .x = -10 - margin, .inset = 2 * margin, .heardIcons = 4}, 1.5f);
    water_ = addShowerWater(panel().held(Shower));
    Sprite* light = panel().held(Light);
    createSprite(light, "BBP_LighingUse.png", light->middle(), -1);
    Sprite* spray = panel().held(TanSpray);
    auto* mist = spray->addAt<Particles>(-1, "spray.plist", spray->middle() + Point{-73, 433});
    mist->setScaleX(-1);
    mist->setRotation(kMistTurn);
    CreateCharacter();
}

void BodyBackPartView::CreateCharacter() {
    body_ = createSprite(this, girlImage("BBP_Char%d_Body.png"), {570, 384});
    eyelashes_ = createSprite(this, girlImage("BBP_Char%d_EyeLash.png"), chosen(kEyelashPlaces));
    EyeBlink();
    createSprite(this, "BBP_Item.png", {594, 101}, 3);
    stones_.emplace(*this);
    pimples_.emplace(*this, kPimples, 0.1f);
    soapDirt_ = createSprite(this, "BBP_SoapDurt.png", {608, 354});
    soapDirt_->setOpacity(180);
    wax_.emplace(*this);
    lightDirt_ = {createSprite(this, "BBP_LightingToolDurt1.png", {606, 398}),
                  createSprite(this, "BBP_LightingToolDurt2.png", {613, 423})};
    sunScreen_.emplace(*this);
}

void BodyBackPartView::EyeBlink() {
    eyelashes_->setImage(girlImage("BBP_Char%d_Eyeblink.png"));
    run(sequence(wait(0.1f), call([this] { eyelashes_->setImage(girlImage("BBP_Char%d_EyeLash.png")); }),
                 wait(random::between(2, 3.5f)), call([this] { EyeBlink(); })));
}

// Touches -----------------------------------------------------------------------------------------------------------

bool BodyBackPartView::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch)) return false;
    if (touch.hits(next_)) {
        state.WhichSubLevel = Destination::FaceSpa;
        leaveByNext(next_, SceneId::LoadingScreen);
    } else if (!takeTool(touch)) {
        stones_->takeStone(touch);
    }
    return true;
}

void BodyBackPartView::onTouchesMoved(const Touch& touch) {
    const Point finger = touch.in(*this);
    if (!dragTool(finger) && !stones_->dragStone(finger)) sunScreen_->rub(finger);
}

void BodyBackPartView::onTouchesEnded(const Touch& touch) {
    if (!putToolDown() && !stones_->putStoneBack()) sunScreen_->liftFinger(touch.in(*this));
}

// The tools ---------------------------------------------------------------------------------------------------------

bool BodyBackPartView::mayTake(int tool) const {
    return !(tool == Stones && stones_->allPlaced()) && !(tool == Cream && sunScreen_->dropped());
}

void BodyBackPartView::HintShow(int tool) {
    switch (tool) {
        case Soap:
        case Shower:
        case Towel:
            for (int i = 0; i < std::ssize(kRubArrows); ++i) hints().showArrow(i, kRubArrows[i]);
            return;
        case Wax: return wax_->showHint();
        case Remover: return pimples_->showHints();
        case Light: return hints().showArrow(0, {618, 389});
        case Stones: return stones_->showHint();
        case Cream: return sunScreen_->showHint();
        case TanSpray: return hints().showArrow(0, {610, 386});
    }
}

void BodyBackPartView::toolTaken(int tool) {
    switch (tool) {
        case Shower: return loopToolSound("shower.mp3");
        case Wax: return wax_->takeStrip();
        case Remover: return Pimples::raise(panel().held(tool));
        case Stones: return panel().icon(tool)->setVisible(true);
        case TanSpray: return loopToolSound("BackSPaspray.mp3");
    }
}

Point BodyBackPartView::follow(int tool, Point finger) const {
    if (tool == Light && finger.y >= kLightCeiling) return {finger.x, panel().held(tool)->y()};
    return PanelScene::follow(tool, finger);
}

void BodyBackPartView::work(int tool, Point finger) {
    const Rect box = panel().held(tool)->boundingBox();
    switch (tool) {
        case Soap: return lather(box);
        case Shower: return rinse(finger);
        case Towel: return dry(box);
        case Wax: return wax_->apply(box);
        case Remover:
            if (pimples_->pop(finger)) finishTool({.starFrom = {614, 364}, .starDelay = 0.5f});
            return;
        case Light:
            if (box.contains(kCentre)) shineLight();
            return;
        case Stones: return stones_->placeNext(box);
        case Cream: return sunScreen_->squeeze(finger);
        case TanSpray:
            if (box.contains(kTanTarget)) sprayTan();
            return;
    }
}

void BodyBackPartView::toolPutDown(int tool) {
    if (tool == Remover) Pimples::lower(panel().held(tool));
    if (tool == Shower) settleWater();
}

void BodyBackPartView::lather(const Rect& soap) {
    if (!rubbed(bubbles_->lather(soap), &kSoapRub)) return;
    soapDirt_->setOpacity(0);
    finishTool(kWashEnding);
}

void BodyBackPartView::rinse(Point finger) {
    const Rubbed rinsed = bubbles_->clear(reach(kShowerReach, finger));
    aimWater(rinsed);
    if (!rubbed(rinsed)) return;
    settleWater();
    drops_->showAll();
    finishTool(kWashEnding);
}

void BodyBackPartView::aimWater(const Rubbed& rinsed) {
    const Point head = toLocal(water_->toWorld({}));
    const float drop = head.y - rinsed.where.bottom();
    if (!rinsed.touched || drop < kWaterAim.shortest) {
        water_->setRotation(kUprightWater);
        water_->setAngleSpread(0);
        // Held low over the foam, it splashes on her back under the head, and not on what stands in front of her.
        const float fall = rinsed.touched ? std::max(drop, 0.0f) + kWaterAim.past : kWaterAim.freeFall;
        water_->setParticleLife(fall / kWaterAim.speed);
        return;
    }
    const Rect& box = rinsed.where;
    const auto turnTo = [&](Point corner) {
        const Point way = corner - head;
        const float turn = std::atan2(-way.x, -way.y) * 180 / std::numbers::pi_v<float>;
        return std::clamp(turn, -kWaterAim.steepest, kWaterAim.steepest);
    };
    const float toLeft = turnTo({box.left() + kWaterAim.inset, box.bottom()});
    const float toRight = turnTo({box.right() - kWaterAim.inset, box.bottom()});
    const float turn = (toLeft + toRight) / 2;
    water_->setRotation(kUprightWater + turn);
    water_->setAngleSpread(std::abs(toLeft - toRight) / 2);
    // As far as the lowest foam straight along the middle of the fan.
    const float length = drop / std::cos(turn * std::numbers::pi_v<float> / 180);
    water_->setParticleLife((length + kWaterAim.fanPast) / kWaterAim.speed);
}

/// Put down, the shower carries its water home upright, as its file gives it.
void BodyBackPartView::settleWater() {
    water_->setRotation(kUprightWater);
    water_->restoreFromFile();
}

void BodyBackPartView::dry(const Rect& towel) {
    if (rubbed(drops_->clear(towel), &kTowelRub)) finishTool(kWashEnding);
}

void BodyBackPartView::shineLight() {
    letGoAndLock(4.7f);
    panel().icon(Light)->stopActions();
    ScaleInOutEffect(panel().icon(Stones), 2.2f);
    panel().held(Light)->run(sequence(moveTo(0.5f, {845, 396}), wait(3.7f), panel().flightHome(Light)));
    panel().showIconAfter(Light, 4.5f);
    run(sequence(wait(0.5f), playSound("laser .mp3")));
    praise();
    panel().flyStar(Light, {617, 350}, 3.5f);
    panel().passOn(Light, 4);
    for (Sprite* patch : lightDirt_) patch->run(sequence(wait(0.5f), fadeOut(1.7f)));
}

void BodyBackPartView::sprayTan() {
    hints().hideArrow(0);
    if (++tanHits_ < kTanHitsNeeded) return;
    body_->setImage(girlImage("BBP_Char%d_Body1.png"));
    retireTool({.starFrom = {604, 366}, .starDelay = 0.7f, .tintDelay = 0.1f});
    after(2.5f, [this] { finish(); });
}

void BodyBackPartView::finish() {
    celebrate(0);
    EndVocal();
    ScaleInOutEffect(next_);
}

// Voices ------------------------------------------------------------------------------------------------------------

void BodyBackPartView::praise() { Appreciation_Dressup_Makup(); }

void BodyBackPartView::Entry_Sound() { audio::playEffect("Come on, give me a relaxing back spa.mp3"); }

void BodyBackPartView::EndVocal() { audio::playEffect("Wow! That was amazing back spa.mp3"); }

void BodyBackPartView::ToolSound(int line) {
    if (line < 0 || line >= std::ssize(kToolVoices) || toolVoiceSaid_[line]) return;
    toolVoiceSaid_[line] = true;
    if (kToolVoices[line]) PlayVocal(kToolVoices[line]);
}

void BodyBackPartView::AppriciationVocal() {
    if (takeTurnToPraise()) PlayVocal(random::pick(kPraises));
}

}  // namespace mq::spa
