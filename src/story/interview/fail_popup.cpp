/*
 * Builds the popup for a failed interview, lets the girl voice her regret, and reports which
 * button was tapped; acting on the choice is left to the caller. The layer grows from nothing
 * while its board slides in from the side. When the growth ends, apologise moves her lips for the
 * length of the clip and then hands back to lookSad.
 */
#include "story/interview/fail_popup.h"

#include "shell/dialogue/dialogue_panel.h"
#include "shell/dialogue/speech.h"
#include "shell/toolkit/toolkit.h"

namespace mq::story {

FailPopup::FailPopup() {
    setTag(kFailPopupTag);
    setScale(0);
    add<Sprite>("EP_Transparent_Bg.png", kCentre);
    auto* board = add<Layer>();
    board->setScale(0);
    board->setX(-1000);

    const std::string skeleton(chosen(kGirls).storySkeleton);
    girl_ = board->addAt<Skeleton>(20, skeleton, Point{165.57f, -128.37f});
    girl_->setScaleX(-1);
    // The idle has track 1 to itself, so it goes on beneath the moods on track 0. Its name is
    // built from the skeleton's own.
    girl_->setAnimation(1, skeleton + "_Idle", true);
    lookSad();

    Sprite* panel = createSprite(board, "Img_introdution_Panel.png", {705.68f, 439.91f}, 10);
    createSprite(board, "EP_Fail_Text.png", {702, 577}, 100);
    words_ = panel->add<Label>("", subtitleStyle(50, {500, 100}), Point{350.27f, 250});
    replay_ = createSprite(board, "Setting_Replay.png", {773, 314}, 100);
    levelMap_ = createSprite(board, "Setting_Level.png", {596, 313}, 100);

    // The board arrives at 0.3 + 0.5 = 0.8 s, while the speech already starts at 0.1 + 0.3 = 0.4
    // s.
    board->run(sequence(wait(0.3f), scaleTo(0, 1), slideTo(0.5f, {0, 0}, kPanelEntry)));
    run(sequence(wait(0.1f), scaleTo(0.3f, 1), call([this] { apologise(); })));
}

void FailPopup::apologise() {
    const std::string clip = "Oops You havent passed the .mp3";
    const float seconds = demoClass::GetSoundDuration(clip);
    startAfresh(girl_, "S_Lipsing_1", true);
    typeText(words_, "Oops! You haven't passed the interview. Try Again.", seconds, 0.2f);
    audio::playEffect(clip);
    after(seconds, [this] { lookSad(); });
}

void FailPopup::lookSad() {
    startAfresh(girl_, "Sad", true);
    // Queued behind Sad rather than replacing it.
    girl_->addAnimation(0, "Sad_EB", true);
}

std::optional<FailPopup::Choice> FailPopup::press(const Touch& touch) {
    if (scaleX() < 1) return std::nullopt;
    for (Sprite* button : {levelMap_, replay_}) {
        if (!touch.hits(button)) continue;
        BouncingJelly(button);
        return button == replay_ ? Choice::Replay : Choice::LevelMap;
    }
    return std::nullopt;
}

}  // namespace mq::story
