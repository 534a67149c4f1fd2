/*
 * Slides a board and a girl on screen, has her speak while the subtitle types itself, and slides
 * them away again. Show_Text() and levle_End() start the two halves as chains of callbacks:
 * container first, then girl, then voice and text. The opening leaves by itself or by the skip
 * button through Popup_Exit(), and the parent scene is started at the end; the closing stays until
 * the level button is tapped. voiceSeconds_ must be set before startTalking(), because the typing
 * takes its length from it.
 */
#include "frontend/story_panel.h"

#include "platform/files/settings.h"
#include "platform/stage/stage.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr Point kGirlShown{165.57f, -128.37f};
// Same height as kGirlShown and 1000 to the left, at x = -834.43, so her slide is purely
// horizontal.
constexpr Point kGirlAway = kGirlShown - Point{1000, 0};
// Serves both as the waiting position and as the distance of the exit slide, so from {0, 0} the
// container returns to where it began.
constexpr Point kContainerAway{-1500, 0};
constexpr int kGirlTrack = 1;
constexpr const char* kIdles[] = {"Idle", "Idle_EB"};

constexpr const char* kReminders[] = {"What are you waiting for_.mp3", "Hey, are you there_.mp3",
                                      "Come on, Let's play.mp3", "Hey, are you there_.mp3", "Please come back.mp3"};

// The last level's opening is timed by hand, whatever its clips measure.
constexpr int kLastLevel = kLevelCount - 1;
// The waits below add up to 13.96 s, so Popup_Exit() begins 0.17 s before the last of them is
// over.
constexpr float kLastOpeningSeconds = 13.79f;
// Indexed by clip number without a check, so the last level's opening may have at most three
// clips.
constexpr float kLastOpeningClipSeconds[] = {6.29f, 4.33f, 3.34f};

// The sum over the clips, and 0 for a level without lines.
float lengthOf(const StoryLines& lines) {
    float seconds = 0;
    for (const std::string& clip : lines.clips) seconds += demoClass::GetSoundDuration(clip);
    return seconds;
}

/// Each clip gets the time of the first.
Action playClips(const StoryLines& lines) {
    // front() on an empty vector is undefined, hence the check. Clips of 4 s and 6 s start at 0 s
    // and 4 s.
    const float seconds = lines.clips.empty() ? 0 : demoClass::GetSoundDuration(lines.clips.front());
    std::vector<Action> steps;
    for (const std::string& clip : lines.clips) steps.push_back(sequence(playSound(clip), wait(seconds)));
    return sequence(std::move(steps));
}

Action playLastOpening(const StoryLines& lines) {
    std::vector<Action> steps;
    for (std::size_t i = 0; i < lines.clips.size(); ++i) {
        // With three clips they start at 0, 6.29 and 10.62 s.
        steps.push_back(sequence(playSound(lines.clips[i]), wait(kLastOpeningClipSeconds[i])));
    }
    return sequence(std::move(steps));
}

}  // namespace

Introdution_view::Introdution_view() {
    hidePromotion();
    dim_ = createSprite(this, "EP_Transparent_Bg.png", kCentre);
    // A wait that changes nothing, but while it runs runsAction() is true and the touch handlers
    // ignore presses for the first second.
    dim_->run(wait(1));
    dim_->setScale(0);

    container_ = add<Layer>();
    container_->setPosition(kContainerAway);
    girl_ = container_->addAt<Skeleton>(20, std::string(girlRow_.storySkeleton), kGirlAway);
    girl_->setScaleX(-1);
    girl_->setAnimation(kGirlTrack, "Idle", true);
    buildBoard();

    scheduleOnce(&Introdution_view::Start_Vocal, 1);
    // Runs until the first touch cancels it; once the finger is lifted, onTouchesEnded() starts it
    // again with 40 s.
    scheduleEvery(&Introdution_view::Idle_Vocal, 30);
    listenForKeys();
    EnableTouch();
}

// The buttons and the subtitle are children of the board, and the board of the container, so one
// slide of the container moves them all. Both buttons start at scale 0 until showUp() picks one.
void Introdution_view::buildBoard() {
    board_ = createSprite(container_, "Img_introdution_Panel.png", {705.68f, 439.91f}, 10);
    skip_ = createSprite(board_, "Img_Skip.png", {331.3f, 95.52f}, 1);
    skip_->setScale(0);
    levelButton_ = createSprite(board_, "Setting_Level.png", {board_->middle().x, 70.48f}, 1);
    levelButton_->setScale(0);
    const TextStyle style{.font = kStoryFont,
                          .size = 30,
                          .box = {540, board_->size().height + 20},
                          .overflow = Overflow::Grow,
                          .glow = kBlack};
    subtitle_ = board_->add<Label>(" ", style, Point{355.26f, 272.19f});
}

// Both halves -------------------------------------------------------------------------------------------------------

void Introdution_view::showUp(Sprite* button) {
    dim_->setScale(1);
    for (Sprite* each : {skip_, levelButton_}) each->setScale(each == button ? 1 : 0);
    // Keeps touches from the scene below while the girl talks; RedirectToView() gives them back.
    setSwallowsTouches(true);
}

// `then` runs after the slide, so she does not speak before she has arrived.
void Introdution_view::bringGirlIn(std::function<void()> then) {
    girl_->run(sequence(slideTo(1, kGirlShown, kPanelEntry), call(std::move(then))));
}

void Introdution_view::startTalking(const StoryLines& lines) {
    girl_->clearTrack(0);
    girl_->addAnimation(kGirlTrack, "Lipsing_1_2", true);
    textChange(lines.text);
}

void Introdution_view::textChange(const std::string& text) {
    board_->setScale(1);
    typeText(subtitle_, text, voiceSeconds_);
}

// The opening -------------------------------------------------------------------------------------------------------

void Introdution_view::Show_Text() {
    showUp(skip_);
    const StoryLines lines = openingLines(state.whichLevel, girlRow_.name);
    voiceSeconds_ = state.whichLevel == kLastLevel ? kLastOpeningSeconds : lengthOf(lines);
    // Speech begins about 2.5 s after the call: 0.5 s wait, 1 s for the board, 1 s for the girl.
    // The lambdas copy `lines`, since the local is gone by the time they run.
    container_->run(sequence(wait(0.5f), slideTo(1, {0, 0}, {kPanelEntry.file, 0.5f, 1}),
                             call([this, lines] { bringGirlIn([this, lines] { speakOpening(lines); }); })));
}

void Introdution_view::speakOpening(const StoryLines& lines) {
    startTalking(lines);
    // Run on the panel itself, so that skip() can cut the remaining clips with stopActions().
    run(state.whichLevel == kLastLevel ? playLastOpening(lines) : playClips(lines));
    scheduleOnce(&Introdution_view::Popup_Exit, voiceSeconds_);
}

// Can come during the entry or the speech. Stopping the actions and timers drops the pending
// callbacks, the timed Popup_Exit() among them, so the exit does not run a second time. The new
// exit is set up last, after everything that could cancel it, and the tap sound follows
// stopAllEffects(), which would silence it. skip_ is not stopped, so its bounce goes on.
void Introdution_view::skip() {
    BouncingJelly(skip_);
    skip_->run(sequence(wait(5), fadeIn(0)));
    for (Node* node : std::initializer_list<Node*>{this, girl_, container_}) node->stopActions();
    unscheduleAll();
    audio::stopAllEffects();
    TapButtonSound();
    after(0.2f, [this] { Popup_Exit(); });
}

// Reached from the timer at the end of the voice or from skip(). The girl leaves first, and the
// board follows when she is gone.
void Introdution_view::Popup_Exit() {
    girl_->clearTrack(0);
    girl_->setAnimation(kGirlTrack, "Idle_EB", false);
    girl_->addAnimation(kGirlTrack, random::pick(kIdles), false);
    girl_->run(sequence(slideTo(1, kGirlAway, kPanelExit), call([this] { slideBoardOut(); })));
}

void Introdution_view::slideBoardOut() {
    // After Skip the typing would go on, and the closing would come in with the opening's text.
    subtitle_->stopActions();
    textChange(" ");
    // A relative slide: a container that skip() stopped at x = -600 ends at -2100. levle_End()
    // uses slideTo, which reaches {0, 0} from anywhere.
    container_->run(sequence(slideBy(0.5f, kContainerAway, kPanelExit), call([this] {
                                 dim_->run(sequence(wait(0.2f), scaleTo(0, 0)));
                                 RedirectToView();
                             })));
}

void Introdution_view::RedirectToView() {
    setSwallowsTouches(false);
    // Null when the parent is no LevelOpener; the panel then just gets out of the way.
    auto* opener = dynamic_cast<LevelOpener*>(parent());
    // The carousel opens the gym's level too, although the map does not lead to it.
    const bool opensLevel = currentScene() == firstSceneOf(state.whichLevel) || currentScene() == SceneId::GymView;
    if (opener && opensLevel) opener->startLevel();
}

// The closing -------------------------------------------------------------------------------------------------------

void Introdution_view::levle_End(bool) {
    textChange("");
    showUp(levelButton_);
    // The slide below is given no sound, unlike the one in Show_Text(), so the entry sound is
    // started here.
    audio::playEffect(kPanelEntry.file);
    container_->run(
        sequence(wait(0.2f), slideTo(0.5f, {0, 0}), call([this] { bringGirlIn([this] { speakClosing(); }); })));
}

void Introdution_view::speakClosing() {
    const StoryLines lines = closingLines(state.whichLevel);
    voiceSeconds_ = lengthOf(lines);
    startTalking(lines);
    run(playClips(lines));
    after(voiceSeconds_, [this] {
        idleAfterClosing();
        ScaleInOutEffect(levelButton_);
    });
    // Progress is stored as the voice starts, not when it ends, so leaving early keeps it.
    // Finishing level 2 sets the key of level 3, and a replay raises the count again.
    if (state.whichLevel > kLastLevel) return;
    ++state.HowManyLevelPlayed;
    settings::setBool(levelKey(state.whichLevel + 1), true);
}

void Introdution_view::idleAfterClosing() {
    girl_->clearTrack(0);
    girl_->setAnimation(kGirlTrack, kIdles[0], false);
    // None of these loops, so a queue of 30 random idles keeps her moving while the player
    // decides.
    for (int i = 0; i < 30; ++i) girl_->addAnimation(kGirlTrack, random::pick(kIdles), false);
}

// Silences the voice before TapButtonSound(), which would otherwise be cut off too. The
// destination is set at once, but the scene changes a second later.
void Introdution_view::leaveForMap() {
    container_->stopActions();
    unscheduleAll();
    audio::stopAllEffects();
    BouncingJelly(levelButton_);
    state.WhichSubLevel = Destination::LevelMap;
    TapButtonSound();
    // The button takes every tap, but only the first leads anywhere.
    after(1, [] {
        if (stage().changingScene()) return;
        demoClass::ShowFullScreenAd();
        openScene(SceneId::LevelScreen, 0.1f);
    });
}

// The reminder and touches ------------------------------------------------------------------------------------------

void Introdution_view::Idle_Vocal() {
    if (!takeTurnToSpeak()) return;
    // Stops the previous reminder so that two do not overlap. The handle is kept in the shared
    // state, where a touch finds it.
    audio::stopEffect(state.TagVocalIdle);
    state.TagVocalIdle = audio::playEffect(random::pick(kReminders));
}

bool Introdution_view::onTouchesBegan(const Touch& touch) {
    // Done before the check of dim_, so a touch silences the reminder even while presses are
    // ignored.
    audio::stopEffect(state.TagVocalIdle);
    unschedule(&Introdution_view::Idle_Vocal);
    if (dim_->runsAction()) return true;
    if (pressLatched(touch, skip_)) {
        skip();
    } else if (touch.hits(levelButton_)) {
        leaveForMap();
    }
    return true;
}

void Introdution_view::onTouchesMoved(const Touch&) {
    if (!dim_->runsAction()) unschedule(&Introdution_view::Idle_Vocal);
}

void Introdution_view::onTouchesEnded(const Touch&) {
    if (dim_->runsAction()) return;
    // Removes any timer still running before the new one is set, so the 40 s count from this
    // release.
    unschedule(&Introdution_view::Idle_Vocal);
    scheduleEvery(&Introdution_view::Idle_Vocal, 40);
}

}  // namespace mq
