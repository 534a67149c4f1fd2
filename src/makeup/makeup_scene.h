#pragma once

#include "frontend/level_scene.h"
#include "makeup/sparkles.h"

namespace mq::makeup {

/// The first scene of level 4: eleven kinds of makeup and jewellery on a large portrait. Every choice goes into the
/// look array. Next leads on to dress-up at any time, and pulses once every category has been used.
class MakeupScene : public LevelScene, public LevelOpener {
public:
    void startLevel() override { Start_Vocal(); }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override { DoEyeRotation(touch); }
    void onTouchesEnded(const Touch&) override { StopEyeRotation(); }

    /// 1 leads to the level map.
    static void UINevigate(int destination);

protected:
    explicit MakeupScene(const GirlTable& girl);

private:
    void createButtons();
    void Start_Vocal();

    bool pressHide(const Touch& touch);
    bool pressButton(const Touch& touch);
    bool pressPageArrow(const Touch& touch);
    void pressCategory(const Touch& touch);
    void pressItem(const Touch& touch);
    /// Whether a tap may go ahead. One that `locks` waits for the busy lock, and takes it.
    bool admit(bool locks);

    void applyOnCharacter(Category category, int item);
    void CheckViewComplete();
    void DoEyeRotation(const Touch& touch);
    void StopEyeRotation() { portrait_->lookAhead(); }

    const Rules& rules_;
    Sparkles sparkles_;
    Sprite* background_ = nullptr;  ///< The busy lock is a wait that it runs.
    Sprite* next_ = nullptr;
    Sprite* camera_ = nullptr;
    Sprite* previous_ = nullptr;
    Sprite* hide_ = nullptr;
    Portrait* portrait_ = nullptr;
    ItemShelf* shelf_ = nullptr;
    CategoryBar* bar_ = nullptr;
    PerCategory<bool> used_;
    bool complete_ = false;
};

struct African_Makeup : MakeupScene {
    African_Makeup();
    /// Announces a category, for all five girls. No category has a line.
    static void panelVocal(int /*category*/) {}
};

struct Chinese_Makeup : MakeupScene {
    Chinese_Makeup();
};

struct Indian_Makeup : MakeupScene {
    Indian_Makeup();
};

struct Russian_Makeup : MakeupScene {
    Russian_Makeup();
};

struct UK_Makeup : MakeupScene {
    UK_Makeup();
};

}  // namespace mq::makeup
