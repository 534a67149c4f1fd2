#pragma once

#include "frontend/story_lines.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/label.h"
#include "shell/toolkit/game_layer.h"
#include "shell/toolkit/girls.h"

namespace mq {

/// The first scene of a level, to which the story panel hands control when the opening lines are over.
class LevelOpener {
public:
    virtual void startLevel() = 0;

protected:
    ~LevelOpener() = default;
};

/// The story panel, on which the girl opens and closes the levels. In between it waits off screen, lets touches
/// through and now and then calls for a player who has wandered off.
class Introdution_view : public GameLayer {
public:
    Introdution_view();

    /// Tells the opening lines of `whichLevel`, and then starts the parent scene.
    void Show_Text();
    /// Tells the closing lines, counts the level and opens the next. From then on only the level button leads on.
    /// The flag picks between two idle sets, which are the same.
    void levle_End(bool secondIdleSet);

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void buildBoard();
    void showUp(Sprite* button);
    void bringGirlIn(std::function<void()> then);
    void startTalking(const StoryLines& lines);
    void speakOpening(const StoryLines& lines);
    void speakClosing();
    void idleAfterClosing();
    void textChange(const std::string& text);
    void Popup_Exit();
    void slideBoardOut();
    void RedirectToView();
    void Start_Vocal() { Entry_Sound(); }
    void Idle_Vocal();
    void skip();
    void leaveForMap();

    const Girl& girlRow_ = chosen(kGirls);
    Sprite* dim_ = nullptr;  ///< While it runs an action the panel ignores touches.
    Layer* container_ = nullptr;
    Skeleton* girl_ = nullptr;
    Sprite* board_ = nullptr;
    Sprite* skip_ = nullptr;
    Sprite* levelButton_ = nullptr;
    Label* subtitle_ = nullptr;
    float voiceSeconds_ = 0;
};

}  // namespace mq
