#pragma once

#include "frontend/level_scene.h"
#include "party/party_lines.h"
#include "party/room/couple.h"
#include "party/room/guests.h"
#include "shell/overlays/particle_setup.h"

namespace mq::party {

/// The party after the first show. The girl talks with Mr James, and on the way makes a drink and dances.
class PartyView : public LevelScene, public LevelOpener {
public:
    PartyView();

    void startLevel() override { ViewStart(); }
    void BackFromDrinkmake();
    void BackFromDanceView();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildRoom();

    void ViewStart();
    /// These two bring the dialogue panel in, for her line and for his.
    void Step1() { openDialogue(&PartyView::TalkGirl); }
    void Step3() { openDialogue(&PartyView::TalkManager); }
    void openDialogue(void (PartyView::*talk)());
    void TalkGirl();
    void TalkManager();
    /// Starts the line's voice and subtitle, and arranges what follows it.
    void speak(const Line& line);
    void textChange(const std::string& text);

    void RedirectToDrinkMake();
    void MakeAnnouncement();
    void RedirectToDanceView();
    void CloseAnnouncement();
    void dimBriefly(float delay);
    template <typename MiniGame>
    void openMiniGame(float delay);
    void CompletePhase();

    ParticleSetup* particles_ = nullptr;
    Layer* room_ = nullptr;  ///< Zooms in on the stage for the announcement.
    Sprite* dim_ = nullptr;
    Guests* guests_ = nullptr;
    Couple* couple_ = nullptr;
    DialoguePanel* dialogue_ = nullptr;

    int line_ = 0;
    float voiceSeconds_ = 0;
    audio::SoundId cheer_ = 0;
    bool complete_ = false;
};

}  // namespace mq::party
