#pragma once

#include "spa/tools/field.h"
#include "spa/tools/hints.h"
#include "spa/tools/spa_scene.h"
#include "spa/tools/tool_panel.h"

namespace mq::spa {

/// The touch lock that lets a tool fly home.
inline constexpr float kReturnLock = 0.32f;

inline constexpr const char* kBubbleImage = "BBP_Bubble imahe.png";
inline constexpr Reach kShowerReach{{-250, -148}, {2, 6}, 30};
/// Turns the shower's water, which leans with the collider, to fall straight down.
inline constexpr float kUprightWater = -kShowerReach.rotation;

/// How a finished tool is rewarded; in seconds.
struct Ending {
    Point starFrom;
    float starDelay = 0.1f;
    float tintDelay = 0.3f;
    float lock = kReturnLock;
};

/// A spa scene whose tools are taken from the panel, one after another.
class PanelScene : public SpaScene {
public:
    ToolPanel& panel() const { return *panel_; }
    Hints& hints() { return hints_; }

    /// The tool leaves the finger, so that a script can move it while touches are locked.
    void letGoAndLock(float seconds);
    /// The tool leaves the finger and flies to its shelf.
    void sendToolHome(float lock = kReturnLock, Point offset = {});
    /// The tool has done its work: it flies home and gets its tick, and the next icon turns white.
    void retireTool(const Ending& ending);
    /// The same, and the next icon starts to pulse.
    void finishTool(const Ending& ending);
    /// Answers a move over a field, and tells whether the field is done.
    bool rubbed(const Rubbed& result, const RubSound* sound = nullptr);

protected:
    explicit PanelScene(const std::string& background) : SpaScene(background), hints_(*this) {}

    void addPanel(const PanelLayout& layout, float entryDelay);

    // The parts of the three touch handlers that serve the panel. Each tells whether it had a tool to deal with.
    bool takeTool(const Touch& touch);
    bool dragTool(Point finger);
    bool putToolDown();

    virtual bool mayTake(int /*tool*/) const { return true; }
    virtual void HintShow(int tool) = 0;
    virtual void toolTaken(int tool) = 0;
    /// Where the held picture goes.
    virtual Point follow(int tool, Point finger) const { return finger + panel_->holdOffset(tool); }
    virtual void work(int tool, Point finger) = 0;
    virtual void toolPutDown(int tool) = 0;
    virtual void praise() = 0;

private:
    Hints hints_;
    ToolPanel* panel_ = nullptr;
    int currentTool_ = 0;
    bool toolInHand_ = false;
};

/// Gives a picture of the shower its water, which is running.
Particles* addShowerWater(Sprite* shower);

}  // namespace mq::spa
