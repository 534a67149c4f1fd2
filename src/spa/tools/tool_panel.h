#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq::spa {

inline constexpr Color kUnavailableTint{100, 100, 100};

/// A tool as it looks on its shelf and in the hand.
struct ToolLook {
    const char* icon;
    const char* held;
    Point tick;  ///< From the icon's centre.
    Point anchor;
    Point hold = {};  ///< Of the held picture, from the finger.
};

struct ToolRow {
    ToolLook look;
    Point place;
};

// The tools that the back and the underarms share.
inline constexpr ToolLook kSoapLook{"BBP_1Soap.png", "BBP_1SoapMove.png", {40, 0}, {0.5f, 0}, {0, 35}};
inline constexpr ToolLook kShowerLook{"BBP_2Shower.png", "BBP_2ShowerMove.png", {35, 5}, {0.6f, 0.85f}};
inline constexpr ToolLook kTowelLook{"BBP_3Towel.png", "BBP_3towleMove.png", {25, 0}, {0.5f, 0}};
inline constexpr ToolLook kRemoverLook{"BBP_5Pimple_Removew.png", "BBP_5PimpleMove.png", {60, 20}, {0.25f, 0.5f}};

struct PanelLayout {
    std::span<const ToolRow> tools;
    float x;         ///< Of the panel, in the wide layout.
    float inset;     ///< Moves everything left within the panel.
    int heardIcons;  ///< So many icons slide in with a sound.
};

/// The shelves at the left edge, which show four tools to a page. Only the one with the white icon can be taken.
class ToolPanel : public Layer {
public:
    /// The tools' held pictures become children of the scene, and wait parked.
    ToolPanel(Node& scene, const PanelLayout& layout);

    void PanelEntry();
    std::optional<int> whiteIconAt(const Touch& touch) const;

    Sprite* icon(int tool) const { return tools_.at(tool).icon; }
    Sprite* held(int tool) const { return tools_.at(tool).held; }
    Point holdOffset(int tool) const { return tools_.at(tool).hold; }
    /// Gives the tool a fresh held picture.
    void replaceHeld(int tool, const std::string& image, Point position);

    /// The flight of a held picture to its shelf, where it vanishes.
    Action flightHome(int tool, Point offset = {}) const;
    void showIconAfter(int tool, float delay);
    void flyStar(int tool, Point from, float delay);
    /// Greys the tool's icon and whitens the next.
    void passOn(int tool, float delay);

    void shrinkPage(int page, float delay);
    void growPage(int page, float delay);

private:
    struct Tool {
        Sprite* icon;
        Sprite* tick;
        Sprite* held;
        /// The icon's place in the panel. Tools and stars fly to the same numbers in the scene.
        Point place;
        Point hold;
    };

    std::span<const Tool> toolsOf(int page) const;

    Node& scene_;
    Sprite* backing_ = nullptr;
    std::vector<Sprite*> shelves_;
    std::vector<Tool> tools_;
    int heardIcons_;
};

void tintAfter(Node* icon, float delay, Color colour);

}  // namespace mq::spa
