/*
 * Plays a workout of three exercises on a timer. Each is first shown large on a stage, then the
 * stage vanishes and the girl goes on in a clipped pane, so that three panes fill the screen side
 * by side. A cover slides along to hide the part not yet used, and lines mark the borders. Each
 * exercise schedules the next, and the last one calls finishWorkout. Waits inside one exercise are
 * tuned to each other and to that schedule.
 */
#include "spa/gym/gym_view_new.h"

#include "platform/files/settings.h"
#include "platform/render/clip.h"
#include "shell/toolkit/toolkit.h"
#include "spa/gym/exercises.h"

namespace mq::spa {
namespace {

constexpr const char* kBackground = "GV_Background.jpg";
constexpr float kStencilThreshold = 0.8f;
// Lets ShowExercies3 find and stop the endless rowing sounds among the scene's actions.
constexpr int kRowingSoundsTag = 1;

constexpr Point kCyclistPosition{505, 87};
constexpr Point kRowerPosition{624, -10};
constexpr Point kBandPosition{507, 158};

/// She faces the middle of the screen.
Skeleton* addCyclist(Layer* layer) {
    Skeleton* girl = addExercisingGirl(layer, Exercise::Cycling, kCyclistPosition, 0.8f);
    // Must follow addExercisingGirl, which sets the scale: flipping the sign of x mirrors her and
    // keeps her size.
    girl->setScaleX(-girl->scaleX());
    return girl;
}

Action withEntrySound(Action move) {
    return together(std::move(move), SoundAction::create(kObjectEntry.file, 0.2f, 0));
}

}  // namespace

GymViewNew::GymViewNew() {
    particles_ = addAt<ParticleSetup>(1000);
    useWideLayout();
    createSprite(this, kBackground, kCentre);

    coverLayer_ = addAt<Layer>(10);
    // Waits one screen width to the right until ShowExercies1 moves it to 0.
    coverLayer_->setX(kCanvas.width);
    cover_ = createSprite(coverLayer_, "GV_CutImage0.png", {691, 384});
    leftLine_ = addLine(336);
    // One picture serves both borders, mirrored for the left one.
    leftLine_->setFlippedX(true);
    rightLine_ = addLine(702);

    // The Next button stays parked: from the map, the level ends with the workout.
    addCornerButtons({60 - sideOffset(), kCanvas.height - 60}, kParked)->setScale(0);
    addStoryPanel()->Show_Text();
    EnableTouch();
}

Sprite* GymViewNew::addLine(float x) {
    Sprite* line = createSprite(this, "GV_Line.png", {x, kCentre.y}, 20);
    // Lines are present from the start and faded in when their pane opens.
    line->setOpacity(0);
    return line;
}

Layer* GymViewNew::addStage(int zOrder) {
    auto* stage = addAt<Layer>(zOrder);
    // The stage brings its own background, which hides the panes behind it for as long as the
    // stage is shown.
    createSprite(stage, kBackground, kCentre);
    return stage;
}

Layer* GymViewNew::addPane(const std::string& stencilImage, Point stencilPosition, int stencilZOrder) {
    Sprite* stencil = createSprite(this, stencilImage, stencilPosition, stencilZOrder);
    auto* clip = add<Clip>(kStencilThreshold);
    clip->setStencil(stencil);
    auto* pane = clip->add<Layer>();
    // The pane is kept at scale 0 and opened by a scaleTo with no duration, at the moment its
    // stage disappears. Its girl is exercising all along, so the change does not restart her.
    pane->setScale(0);
    return pane;
}

// The exercises -----------------------------------------------------------------------------------------------------

void GymViewNew::ShowExercies1() {
    Layer* pane = addPane("GymNewClip.png", {213 - sideOffset(), 383}, -2);
    addCyclist(pane);
    auto* stage = add<Layer>();
    stageCyclist_ = addCyclist(stage);
    // One turn instead of a loop, as IdleAnimationCycle picks each turn that follows. The girl in
    // the pane keeps her plain loop.
    stageCyclist_->setAnimation(0, kCycles[0], false);
    keepIdling(stageCyclist_, 0, [this] { IdleAnimationCycle(); });
    playExerciseSound("cycling.mp3", true);

    // The cover arrives between 5 and 5.1 s, then stage and pane both shift 300 to the left until
    // 5.2 s. There the pane replaces the stage and the line appears, well before the next exercise
    // at 6 s.
    const Action makeRoom = sequence(wait(5.1f), moveBy(0.1f, {-300, 0}));
    coverLayer_->run(sequence(wait(5), withEntrySound(moveTo(0.1f, {0, 0}))));
    pane->run(sequence(makeRoom, scaleTo(0, 1)));
    stage->run(sequence(makeRoom, scaleTo(0, 0)));
    leftLine_->run(sequence(wait(5.2f), fadeIn(0)));
    scheduleOnce(&GymViewNew::ShowExercies2, 6);
}

void GymViewNew::IdleAnimationCycle() { stageCyclist_->addAnimation(0, random::pick(kCycles), false); }

void GymViewNew::ShowExercies2() {
    // The cycling sound loops, so it would otherwise go on until the first rowing stroke replaced
    // it.
    audio::stopEffect(exerciseSound_);
    // Above the lines at 20 and the cover at 10; the third stage, at 23, is above this one in
    // turn.
    Layer* stage = addStage(21);
    addExercisingGirl(stage, Exercise::Rowing, kRowerPosition, 0.6f);
    Layer* pane = addPane("GymNewClip2.png", {511, 385}, -5);
    Skeleton* paneGirl = addExercisingGirl(pane, Exercise::Rowing, kRowerPosition, 0.6f);
    run(forever(rowingStroke("Rowing Machine Pull.mp3"), rowingStroke("Rowing Machine Pull Back.mp3")),
        kRowingSoundsTag);

    // Shared by everything that changes when the stage closes, so pane, line and cover change
    // together at 5 s. The next exercise follows at 8 s.
    const Action onStage = wait(5);
    pane->run(sequence(onStage, scaleTo(0, 1)));
    // Shifts and shrinks the girl from 0.6 to 0.5 to suit the narrow pane, without a visible move
    // since both take no time.
    paneGirl->run(sequence(onStage, moveBy(0, {-100, 50}), scaleTo(0, 0.5f)));
    rightLine_->run(sequence(onStage, fadeIn(0)));
    cover_->run(sequence(onStage, ImageChange::create("GV_CutImage1.png"), withEntrySound(moveBy(0.1f, {200, 0}))));
    stage->run(sequence(onStage, scaleTo(0, 0)));
    scheduleOnce(&GymViewNew::ShowExercies3, 8);
}

void GymViewNew::ShowExercies3() {
    // Ends the series of strokes. The clip that is still playing is cut off by playExerciseSound
    // below.
    stopAction(kRowingSoundsTag);
    Layer* stage = addStage(23);
    addExercisingGirl(stage, Exercise::Band, kBandPosition, 0.45f);
    Layer* pane = addPane("GymNewClip3.png", {1065, 385}, -5);
    addExercisingGirl(pane, Exercise::Band, kBandPosition, 0.4f);
    playExerciseSound("Resistance Band Starch.mp3", true);

    const Action onStage = wait(6);
    // Moves the cover out of the way in one jump, hidden by the stage, which is still there at
    // that moment.
    cover_->run(sequence(onStage, moveBy(0, {sideOffset() + kCentre.x, 0})));
    // The workout ends as a part of the stage's own sequence, after the stage has shrunk away.
    stage->run(sequence(onStage, scaleTo(0, 0), call([this] { finishWorkout(); })));
    pane->run(sequence(onStage, moveBy(0.1f, {350, 0}), scaleTo(0, 1)));
}

/// There are no closing lines, and the level is not counted. The panes and the band's sound go on.
void GymViewNew::finishWorkout() {
    particles_->ResetParticle(true, kCentre, 0.5f);
    ScaleInOutEffect(homeButton());
    settings::setBool(levelKey(state.whichLevel + 1), true);
}

// Their sounds, one at a time ---------------------------------------------------------------------------------------

void GymViewNew::playExerciseSound(const std::string& file, bool loop) {
    // Stopping the previous sound first is what keeps them to one at a time, since only one handle
    // is stored.
    audio::stopEffect(exerciseSound_);
    exerciseSound_ = audio::playEffect(file, loop);
}

Action GymViewNew::rowingStroke(const std::string& clip) {
    // The clip's name is captured by value because the action outlives this call. Waiting for the
    // clip's own length lets the next stroke start as this one ends.
    return sequence(call([this, clip] { playExerciseSound(clip, false); }), wait(demoClass::GetSoundDuration(clip)));
}

}  // namespace mq::spa
