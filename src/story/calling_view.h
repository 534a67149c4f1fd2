#pragma once

#include "frontend/level_scene.h"
#include "shell/dialogue/dialogue_panel.h"

namespace mq::story {

/// Mr James phones the girl and asks her to an interview. The call starts by itself, without opening lines.
class CallingView : public LevelScene, public LevelOpener {
public:
    CallingView();

    void startLevel() override { ViewStart(); }
    void ViewStart();
    /// The girl waits for the call. The level skips it.
    void Step1();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addCaller();
    void Step2();
    /// Plays the current line.
    void Step3();
    void hangUp(float lastLineSeconds);
    void CompletePhase();

    Sprite* callBubble_ = nullptr;
    Skeleton* james_ = nullptr;
    Skeleton* girl_ = nullptr;
    DialoguePanel* dialogue_ = nullptr;
    std::size_t line_ = 0;
};

}  // namespace mq::story
