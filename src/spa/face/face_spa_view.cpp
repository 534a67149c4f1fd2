/*
 * Hosts one step of the face spa at a time and passes touches on to it. The constructor advances a
 * counter in the global state and builds the step it names. endStep reopens this same scene, so
 * the next constructor picks the next step, and the sequence lives in the counter and not in the
 * view.
 */
#include "spa/face/face_spa_view.h"

#include "shell/toolkit/toolkit.h"

namespace mq::spa {
namespace {

constexpr std::array kSteps{makeCleansingStep, makeHairWashStep, makeBlowDryStep, makeFinishingStep};
constexpr Point kTwinkles[] = {{114, 598}, {138, 289}, {805, 330}, {883, 575}};

/// A player who left in the middle goes on with the step that follows; after the last one that is the first.
void countStep() {
    int& step = state.WhichLevelFaceSpa;
    // With four steps, 1 to 3 move on by one, while 0, 4 and anything out of range become 1.
    // Create_PlayArea relies on this when it indexes kSteps with the value minus 1.
    step = step >= 1 && step < std::ssize(kSteps) ? step + 1 : 1;
}

}  // namespace

FaceSpaView::FaceSpaView() : SpaScene("FSN_Bg.jpg") {
    // Must come before Create_PlayArea, which reads the counter.
    countStep();
    addTwinkles();
    addHome(Corner::Left);
    next_ = addNext(Corner::Left);
    addParkedButtons();
    Create_PlayArea();
    addStoryPanel();
}

void FaceSpaView::addTwinkles() {
    for (const Point place : kTwinkles) {
        auto* star = add<Skeleton>("skeleton", place);
        const auto twinkle = [star] { star->setAnimation(1, "Star", false); };
        twinkle();
        // The random wait is drawn once, when the action is built, so a star keeps its own rhythm
        // and the four rarely twinkle together.
        star->run(forever(wait(random::between(3.5f, 6.5f)), call(twinkle)));
    }
}

void FaceSpaView::Create_PlayArea() { step_ = kSteps[state.WhichLevelFaceSpa - 1](*this); }

bool FaceSpaView::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch) || pressParkedButtons(touch, SceneId::UnderArmsView, SceneId::None)) return false;
    if (touch.hits(next_)) {
        ++state.WhichSubLevel;
        leaveByNext(next_, SceneId::UnderArmsView);
    } else {
        step_->press(touch);
    }
    return true;
}

void FaceSpaView::onTouchesMoved(const Touch& touch) { step_->drag(touch); }

void FaceSpaView::onTouchesEnded(const Touch&) {
    endToolSound();
    ShowUI();
    step_->release();
}

void FaceSpaView::endStep(float seconds) {
    // Touches are shut off first, so the finished step gets no new press during the delay.
    disableTouchForGood();
    scheduleOnce(&FaceSpaView::NextViewReplace, seconds);
}

void FaceSpaView::NextViewReplace() { openScene(SceneId::FaceSpaView, 1); }

void FaceSpaView::offerNext() {
    celebrate(0.2f);
    End_Vocal();
    ScaleInOutEffect(next_);
}

void FaceSpaView::Start_Vocal() {
    // The scene is opened anew for each step, so without this test the greeting would be repeated.
    if (state.WhichLevelFaceSpa == 1) PlayVocal("Time to make my face glowing. Give me a face spa.mp3");
}

}  // namespace mq::spa
