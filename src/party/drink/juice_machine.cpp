/*
 * Turns a drag on the switch into rising juice. grab notes where the finger took hold, pull turns
 * the switch and schedules FillJuice, and FillJuice raises the newest layer until it counts as
 * full, then lets go and calls whenFull_. setGlass only marks that a new layer is due; the next
 * pull adds it. letGo undoes what grab and pull set going, and the busy node is shared with the
 * owner.
 */
#include "party/drink/juice_machine.h"

#include <algorithm>
#include <utility>

#include "platform/files/files.h"
#include "platform/render/render_target.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr Color kDrinkColours[] = {{255, 121, 0},  {255, 77, 77},  {255, 0, 0},  {255, 45, 108},
                                   {171, 78, 222}, {97, 108, 255}, {89, 255, 0}, {240, 145, 153}};

struct SmallGlass {
    Point juice;
    float streamSeconds;  ///< Long enough for a drop to reach the bottom.
};

constexpr SmallGlass kGlasses[] = {
    {{62, 145}, 0.6f}, {{62, 127}, 0.7f}, {{63, 139}, 0.6f}, {{61, 142}, 0.7f}, {{64, 161}, 0.7f}};

constexpr Point kGlassPosition{531, 318};
/// The juice rises from the bottom of its picture.
constexpr Point kJuiceFoot{1, 0};
constexpr Point kJuiceRise{0, 1};
// From empty, 317 steps of 0.3 bring the level to about 95.1, the first past kFullPercent.
constexpr float kPercentPerStep = 0.3f;
constexpr float kFullPercent = 95;
constexpr float kSwitchDown = 90;

// The control character is part of the name.
constexpr const char* kSnapshotFile = "finel\x10_photo_candy.png";

}  // namespace

JuiceMachine::JuiceMachine(Node* busy, std::function<void()> whenFull)
    : busy_(busy),
      whenFull_(std::move(whenFull)),
      body_(createSprite(this, "DMV_Machine.png", {512, 455})),
      tank_(body_->addAt<Sprite>(-1, "", Point{137, 427})),
      sign_(add<Sprite>("", Point{508, 605})),
      switch_(createSprite(this, "DMV_MachineSwitch.png", {521, 490})) {
    switch_->setAnchor({0.4f, 0});
    createSprite(this, "DMV_MachineTap.png", {512, 467});
    glassBack_ = add<Sprite>("", kGlassPosition);
    glassFront_ = add<Sprite>("", kGlassPosition);
    firstJuice_ = juice_ = glassFront_->addAt<ProgressBar>(kFirstJuiceZ, "", Point{}, kJuiceFoot, kJuiceRise);

    stream_ = glassFront_->addAt<Particles>(-2, "JuicePuring.plist", Point{63, 258});
    stream_->stop();
    // The splash stays a child of the first layer, though FillJuice places it by the level of the
    // newest.
    splash_ = firstJuice_->addAt<Particles>(2, "splash1.plist");
    splash_->setScaleX(0.85f);
    splash_->setVisible(false);

    showGlass(0);
    colourJuice(0);
}

void JuiceMachine::setGlass(int glass) {
    showGlass(glass);
    newLayerPending_ = true;
}

void JuiceMachine::showGlass(int glass) {
    glass_ = glass;
    glassBack_->setImage(getFormatedString("DMV_GlassBack%d.png", glass));
    glassFront_->setImage(getFormatedString("DMV_GlassFront%d.png", glass));
    juice_->setImage(getFormatedString("DMV_GlassJuice%d.png", glass));
    juice_->setPosition(kGlasses[glass].juice);
}

void JuiceMachine::setFruit(int fruit) {
    // The lower depth is for the next layer to be made; the present one is emptied and recoloured
    // where it is.
    --juiceZ_;
    juice_->setPercent(0);
    colourJuice(fruit);
}

void JuiceMachine::colourJuice(int fruit) {
    fruit_ = fruit;
    juice_->setColor(kDrinkColours[fruit]);
    for (Particles* drops : {stream_, splash_}) drops->setParticleColor(kDrinkColours[fruit]);
    sign_->setImage(getFormatedString("DMV_MachineFruit%d.png", fruit));
    JuiceAnimation();
}

void JuiceMachine::JuiceAnimation() {
    // Only the fruit is filled in here: fruit 2 gives the pattern DMV_MachineBackProgress2_%d.png,
    // whose last number is left to numbered().
    const auto frames = numbered(getFormatedString("DMV_MachineBackProgress%d_", fruit_) + "%d.png", 0, 3);
    tank_->stopActions();
    tank_->setImage(frames.front());
    tank_->run(forever(wait(0.1f), animate(frames, 0.1f)));
}

bool JuiceMachine::full() const { return juice_->percent() >= kFullPercent; }

bool JuiceMachine::grab(const Touch& touch) {
    if (full() || !touch.hits(switch_)) return false;
    grabbedAtY_ = touch.in(*parent()).y;
    run(forever(moveBy(0.1f, {-3, 0}), moveBy(0.1f, {3, 0}), moveBy(0.1f, {3, 0}), moveBy(0.1f, {-3, 0})));
    return true;
}

bool JuiceMachine::pull(const Touch& touch) {
    if (!grabbedAtY_) return false;
    if (std::exchange(newLayerPending_, false)) addJuiceLayer();
    // Once the switch is right down it stays there until letGo, and the filling already scheduled
    // goes on by itself.
    if (switch_->rotation() >= kSwitchDown) return true;
    // One degree for each unit below the point of the grab: from 540 down to 497.4 gives 42. Above
    // that point the angle stays at 0.
    switch_->setRotation(std::max(0.0f, std::trunc(*grabbedAtY_ - touch.in(*parent()).y)));
    scheduleEachStep(&JuiceMachine::FillJuice);
    if (!busy_->runsAction()) startStream();
    return true;
}

void JuiceMachine::addJuiceLayer() {
    const std::string image = getFormatedString("DMV_GlassJuice%d.png", glass_);
    juice_ = glassFront_->addAt<ProgressBar>(juiceZ_, image, kGlasses[glass_].juice, kJuiceFoot, kJuiceRise);
    juice_->setTag(++juiceTag_);
    juice_->setPercent(static_cast<float>(juiceLevel_));
    juice_->setColor(kDrinkColours[fruit_]);
}

void JuiceMachine::startStream() {
    stream_->setParticleLife(kGlasses[glass_].streamSeconds);
    stream_->restart();
    state.SFXPlay = audio::playEffect("juice pour.mp3", true);
    // The wait does nothing itself; it marks the node busy, so that later pulls don't restart the
    // stream and the sound.
    busy_->run(forever(wait(0.1f)));
}

void JuiceMachine::FillJuice() {
    juice_->setPercent(juice_->percent() + kPercentPerStep);
    juiceLevel_ = static_cast<int>(juice_->percent());
    splash_->setVisible(true);
    // With a picture 200 high at 50 percent, the splash sits at 100 - 5 = 95, just under the
    // surface.
    splash_->setPosition({juice_->middle().x, juice_->size().height * juice_->percent() / 100 - 5});
    // Noticed in the same step: a finger that lifts before the next would leave a full glass that never counts.
    if (!full()) return;
    juice_->setPercent(99);
    // Unscheduling FillJuice first keeps whenFull_ to one call for each filling. At 99 percent the
    // glass still counts as full, so grab refuses until setFruit empties it.
    letGo();
    whenFull_();
}

void JuiceMachine::letGo() {
    grabbedAtY_.reset();
    unschedule(&JuiceMachine::FillJuice);
    stopActions();
    // Stops whatever the busy node is running, the owner's own waits included.
    busy_->stopActions();
    audio::stopEffect(state.SFXPlay);
    switch_->setRotation(0);
    stream_->stop();
    splash_->setVisible(false);
}

void JuiceMachine::saveSnapshot() const {
    textures::emptyCache();
    RenderTarget picture(static_cast<int>(kCanvas.width), static_cast<int>(kCanvas.height));
    // Once for each layer that was poured, which in a game is one.
    for (int tag = kFirstJuiceTag; tag <= juiceTag_; ++tag) {
        if (glassFront_->childByTag(tag)) picture.capture(*glassFront_);
    }
    // With nothing poured juiceTag_ is still 1000, so the loop captures nothing, and a picture is
    // saved all the same.
    picture.savePng(files::writableFolder() + kSnapshotFile, RenderTarget::Alpha::Keep);
}

}  // namespace mq::party
