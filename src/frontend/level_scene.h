#pragma once

#include "frontend/story_panel.h"
#include "shell/overlays/home_button.h"
#include "shell/toolkit/game_layer.h"

namespace mq {

/// What the scenes of the levels share. A scene's constructor calls these in the order in which it builds itself.
class LevelScene : public GameLayer {
protected:
    /// Hides the cross-promotion, and has the keys come on after a second. Touch starts switched off.
    LevelScene();

    HomeButton* addHomeButton(Point position, int zOrder, HomeButtonOptions options = {});
    /// Whether the touch pressed the home button, if there is one.
    bool pressHome(const Touch& touch) { return home_ && home_->press(touch); }
    HomeButton* homeButton() const { return home_; }

    /// The first scene of a level goes on with `Show_Text`, and is a `LevelOpener`.
    Introdution_view* addStoryPanel(int zOrder = 999, int tag = 999);
    Introdution_view* storyPanel() const { return story_; }
    /// Has the story panel tell the closing lines.
    void closeLevelAfter(float seconds);

    /// Goes on to a `Destination` by way of the loading scene.
    static void leaveThroughLoading(int destination, float fadeSeconds = 0.5f);

private:
    HomeButton* home_ = nullptr;
    Introdution_view* story_ = nullptr;
};

}  // namespace mq
