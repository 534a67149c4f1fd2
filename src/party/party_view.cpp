/*
 * Runs the party scene as a conversation driven by `line_`, the number of the line being spoken. A
 * press on the next button advances it, as do the announcement and the returns from the drink and
 * the dance. `speak` starts voice and subtitle, then opens the next button or begins a side event.
 * Both mini games open with the party's touch disabled, and the `BackFrom` methods switch it on
 * again. `voiceSeconds_` is the shared clock: it is set from the clip's length before the
 * subtitles and follow-up steps that use it.
 */
#include "party/party_view.h"

#include <span>
#include <utility>

#include "party/dance/dance_view.h"
#include "party/drink/drink_making_view.h"
#include "party/room/party_lights.h"
#include "shell/dialogue/speech.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr int kOverStoryPanel = 1001;
constexpr int kMiniGameTag = 2723;

constexpr Point kZoomPivot{0.559f, 0.7534f};
constexpr float kZoom = 1.8f;
constexpr float kZoomDelay = 0.7f;
constexpr float kZoomSeconds = 1;

}  // namespace

PartyView::PartyView() {
    play_BG_Music(Music::Party);
    particles_ = addAt<ParticleSetup>(1000);
    useWideLayout();
    buildRoom();
    couple_ = addAt<Couple>(2, room_);
    dialogue_ = addAt<DialoguePanel>(10, sideOffset());
    addHomeButton({60 - sideOffset(), 708}, 0);
    addStoryPanel()->Show_Text();
}

void PartyView::buildRoom() {
    room_ = add<Layer>();
    createSprite(room_, "PV_Background.jpg", kCentre);
    dim_ = createSprite(this, "EP_Transparent_Bg.png", kCentre, kOverStoryPanel);
    dim_->setOpacity(0);

    addPartyLights(room_->add<Layer>());
    createSprite(room_, "PV_PartyText_0.png", {558, 564})->run(frameLoop(numbered("PV_PartyText_%d.png", 0, 2), 0.1f));
    // A child of the view and not of `room_`, so it keeps its size when the room zooms.
    createSprite(this, "PV_CeilingGlobe0.png", {557, 685})
        ->run(frameLoop(numbered("PV_CeilingGlobe%d.png", 0, 36, 2), 0.08f));

    createSprite(room_, "PV_TabelLeft.png", {71, 257});
    createSprite(room_, "PV_Juicetable.png", {1108, 215});
    guests_ = add<Guests>(room_);
}

bool PartyView::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch) || !dialogue_->next()->press(touch)) return true;
    partyLine(++line_).speaker == Speaker::Girl ? TalkGirl() : TalkManager();
    return true;
}

// The conversation --------------------------------------------------------------------------------------------------

void PartyView::ViewStart() {
    EnableTouch();
    line_ = 1;
    scheduleOnce(&PartyView::Step1, 0.1f);
}

void PartyView::openDialogue(void (PartyView::*talk)()) {
    after(0.1f, [this] { dialogue_->PanelEntry(); });
    scheduleOnce(talk, 1);
}

void PartyView::TalkGirl() {
    // `speak` must come first, because it sets the `voiceSeconds_` that her talking animation
    // lasts for.
    speak(partyLine(line_));
    couple_->girlTalks(voiceSeconds_ + 0.2f);
}

void PartyView::TalkManager() {
    speak(partyLine(line_));
    couple_->designerTalks(voiceSeconds_);
}

void PartyView::speak(const Line& line) {
    dialogue_->showSpeaker(line.speaker);
    voiceSeconds_ = speakAfter(this, 0.1f, line.clips.front());
    textChange(line.subtitle);

    switch (line.then) {
        case Then::MakeDrink:
            after(voiceSeconds_ + 0.2f, [this] {
                dialogue_->PanelExit();
                RedirectToDrinkMake();
            });
            break;
        case Then::Announce: scheduleOnce(&PartyView::MakeAnnouncement, voiceSeconds_); break;
        case Then::Finish:
            after(voiceSeconds_, [this] { dialogue_->PanelExit(); });
            scheduleOnce(&PartyView::CompletePhase, voiceSeconds_ + 0.1f);
            break;
        // Rows marked Dance and LeaveStage do not pass through here: `MakeAnnouncement` and
        // `BackFromDanceView` speak them.
        default: dialogue_->next()->openAfter(voiceSeconds_);
    }
}

void PartyView::textChange(const std::string& text) {
    dialogue_->clearSubtitle();
    dialogue_->textChange(text, voiceSeconds_, 0.2f);
}

void PartyView::CompletePhase() {
    // A second call does nothing, so the particles and the closing are started only once.
    if (std::exchange(complete_, true)) return;
    particles_->ResetParticle(true, kCentre, 0.1f);
    closeLevelAfter(2);
}

// The drink ---------------------------------------------------------------------------------------------------------

template <typename MiniGame>
void PartyView::openMiniGame(float delay) {
    DisableTouch();
    Node* game = addAt<MiniGame>(kOverStoryPanel);
    game->setTag(kMiniGameTag);
    // It ends at 1 on both axes: the party's own squeeze serves it too.
    game->setScale(0);
    game->run(sequence(wait(delay), scaleTo(0.5f, 1)));
}

void PartyView::RedirectToDrinkMake() { openMiniGame<DrinkMakingView>(0); }

void PartyView::BackFromDrinkmake() {
    couple_->takeDrinks();
    dialogue_->showSpeaker(Speaker::James);
    dialogue_->clearSubtitle();
    ++line_;
    scheduleOnce(&PartyView::Step3, 0.2f);
    EnableTouch();
}

// The announcement and the dance ------------------------------------------------------------------------------------

void PartyView::dimBriefly(float delay) { dim_->run(sequence(wait(delay), fadeIn(0.5f), fadeOut(0.5f))); }

void PartyView::MakeAnnouncement() {
    const Line line = partyLine(++line_);
    dimBriefly(0);
    couple_->goToStage();
    guests_->clearFloor();

    room_->setAnchor(kZoomPivot);
    // The lambda holds a copy of `line`, as it runs 1.7 seconds later, when the local is gone.
    room_->run(sequence(wait(kZoomDelay), scaleTo(kZoomSeconds, kZoom), call([this, line] {
                            textChange(line.subtitle);
                            couple_->startAnnouncing();
                            PlayVocal(line.clips.front());
                        })));

    constexpr float kBreath = 0.3f;  // After the first clip; the others follow without one.
    // The first clip starts only after the zoom. If it lasts 2 seconds, the sum is 0.7 + 1 + 2 =
    // 3.7 and the second clip starts at 4.
    voiceSeconds_ = kZoomDelay + kZoomSeconds + demoClass::GetSoundDuration(line.clips.front());
    for (const std::string& clip : std::span(line.clips).subspan(1)) {
        voiceSeconds_ += speakAfter(this, voiceSeconds_ + kBreath, clip);
    }
    dialogue_->showSpeaker(line.speaker);
    couple_->stopAnnouncingAfter(voiceSeconds_);
    scheduleOnce(&PartyView::RedirectToDanceView, voiceSeconds_ + 2.1f);
}

void PartyView::RedirectToDanceView() {
    // The id is kept so that `BackFromDanceView` can stop the cheer, which goes on into the dance
    // view.
    cheer_ = audio::playEffect("crowd cheer_announcement.mp3", true);
    openMiniGame<Dance_view>(0.5f);
}

void PartyView::BackFromDanceView() {
    audio::stopEffect(cheer_);
    play_BG_Music(Music::Party);
    EnableTouch();

    const Line line = partyLine(++line_);
    voiceSeconds_ = PlayVocal(line.clips.front());
    dialogue_->showSpeaker(line.speaker);
    couple_->announceAgain();
    couple_->stopAnnouncingAfter(voiceSeconds_);
    textChange(line.subtitle);
    scheduleOnce(&PartyView::CloseAnnouncement, voiceSeconds_);
}

void PartyView::CloseAnnouncement() {
    // The dimming starts as the zoom out ends, at 1.7 seconds, and is full at 2.2, close to when
    // `returnToTable` fades the stage figures out, at 2.15. The pair at the table appear at 2.5,
    // before the screen has cleared at 2.7.
    dimBriefly(1.7f);
    room_->run(sequence(wait(kZoomDelay), scaleTo(kZoomSeconds, 1)));
    couple_->returnToTable();
    guests_->returnToFloor();
    ++line_;
    scheduleOnce(&PartyView::TalkGirl, 3);
}

}  // namespace mq::party
