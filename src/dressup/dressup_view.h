#pragma once

#include "dressup/sparkles.h"
#include "frontend/level_scene.h"

namespace mq::dressup {

/// The last scene of level 4: the made-up girl is dressed from seven categories. Every choice goes into the look array
/// for the ramp walks, and the level closes once an item of each category has been tapped.
class DressupView : public LevelScene {
public:
    DressupView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void createCharacter();
    void StartView();

    bool pressParkedButton(const Touch& touch);
    bool pressCategory(const Touch& touch);
    /// False for a tap on the worn hair or footwear, which counts for nothing.
    bool pressItems(const Touch& touch);
    void OpenSubPanel(Category category);
    /// Cuts the voice short and holds praise back for a while.
    static void PlayDressupVocal(int category);

    void visit(Category category);
    void putOn(Category category, int item);
    void takeOff(Category category);
    void updateGlitter(Category category);
    void celebrate();

    Sprite* next_ = nullptr;
    Sprite* previous_ = nullptr;
    Sprite* camera_ = nullptr;
    CategoryBar* bar_ = nullptr;
    ItemShelf* shelf_ = nullptr;
    DressedGirl* girl_ = nullptr;
    GirlGlitter glitter_;
    PerCategory<bool> visited_{};
    bool complete_ = false;
};

}  // namespace mq::dressup
