#pragma once

#include <string>
#include <vector>

#include "frontend/level_scene.h"
#include "shell/overlays/hint_animation.h"
#include "shell/overlays/particle_setup.h"

namespace mq::story {

/// The girl looks up how to become a model, and mails her application. It plays by itself as far as the Send button.
class ComputerView : public LevelScene {
public:
    ComputerView();

    void ViewStart();
    /// A last thought after the mail has gone. The level skips it.
    void Step5();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addSteam();
    void addGirl();
    void addScreen();

    // The timeline, in order.
    void Step1();
    void GirlThinkingPortFolio();
    void Step2();
    void Step3();
    void Step4();
    void PrintMail();
    void skipTyping();
    void offerSend();
    void sendMail();
    void Step6();
    void CompletePhase();

    void popBubble(float delay, float scale, const char* sound);
    /// Speaks and types the thought, and returns how long it takes.
    float think(const std::string& text, const std::vector<std::string>& clips);
    void ChangeTextGirlThinking(const std::string& text, float seconds);
    void restHands();

    ParticleSetup* particles_ = nullptr;
    HintAnimation* hint_ = nullptr;
    Skeleton* girl_ = nullptr;
    Sprite* mailbox_ = nullptr;
    Label* letter_ = nullptr;
    Sprite* send_ = nullptr;
    Sprite* research_ = nullptr;
    Sprite* bubble_ = nullptr;
    Label* subtitle_ = nullptr;
    Sprite* skip_ = nullptr;
    audio::SoundId typingSound_ = 0;
};

}  // namespace mq::story
