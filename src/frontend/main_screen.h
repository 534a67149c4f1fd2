/*
 * Declares a scene that keeps pointers to its sprites so that later steps can reach them: ShowAd,
 * EntryEffect, Start_Vocal and Flsh_Effect are started by timers, the press methods by touches.
 */
#pragma once

#include "frontend/promoting_scene.h"
#include "platform/skeleton/skeleton.h"

namespace mq {

/// The title screen: a lit stage, Play, the two sound switches, rate-us and privacy.
class MainScreen : public PromotingScene {
public:
    MainScreen();

    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;

private:
    void addPosingGirl(int girlIndex, Point position, const std::string& pose);
    void addTitle();
    void addDancingGirl();
    void addControls();
    Sprite* addControl(const std::string& image, Point home, float bounceFrom);

    void ShowAd();
    void EntryEffect();
    void Start_Vocal();
    void RandomAnimation();
    void Flsh_Effect();
    void CheckMoreApp() {}

    void pressPlay();
    void pressPrivacy();
    void pressRate();

    // Created with opacity 0; the entry raises this one to 100 and fades secondBackdrop_ in fully.
    Sprite* dimmer_ = nullptr;
    Sprite* secondBackdrop_ = nullptr;
    Sprite* title_ = nullptr;
    Sprite* playRays_ = nullptr;
    Sprite* play_ = nullptr;
    Skeleton* dancer_ = nullptr;
    Sprite* voiceSwitch_ = nullptr;
    Sprite* musicSwitch_ = nullptr;
    Sprite* rate_ = nullptr;
    Sprite* privacy_ = nullptr;
};

}  // namespace mq
