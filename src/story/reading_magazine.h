#pragma once

#include <string>
#include <vector>

#include "frontend/level_scene.h"
#include "shell/dialogue/dialogue_panel.h"

namespace mq::story {

/// The story's first scene: the girl reads a fashion magazine and begins to dream.
class ReadingMagazine : public LevelScene, public LevelOpener {
public:
    ReadingMagazine();

    void startLevel() override { StartView(); }
    void StartView();
    /// A remark from before she picks up the magazine, whose Next leads on to the reading. The level skips it.
    void Step_1();

    bool onTouchesBegan(const Touch& touch) override;

private:
    enum class Step { Waiting, Bored, Reading, Dreaming };

    void createPopup();
    void Step_2();
    void showDream();
    void Step_3();
    void think(const std::string& text, const std::vector<std::string>& clips);
    void HideTextPopup();
    void pressNext();
    void switchLamp();

    Step step_ = Step::Waiting;
    Skeleton* girl_ = nullptr;
    Sprite* lamp_ = nullptr;
    bool lampOn_ = true;
    Sprite* cloud_ = nullptr;
    Sprite* bubble_ = nullptr;
    Label* subtitle_ = nullptr;
    NextButton* next_ = nullptr;
};

}  // namespace mq::story
