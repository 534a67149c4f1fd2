#pragma once

#include <optional>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq::story {

/// How one panel differs from the others. Images have a "%d" for the item's number, from 1.
struct RestylePanelLayout {
    const char* image;
    int items;
    float x;
    std::vector<float> rows;  ///< The y of each place on a page.
    bool firstIsChosen = true;
    /// A picture on top of each thumbnail.
    const char* icon = nullptr;
    bool iconTakesTint = false;
    float entersFrom = 2048;
};

/// A column of thumbnails that shows a page at a time. The chosen one is tinted, and takes no taps.
class RestylePanel : public Layer {
public:
    enum class Kind { Categories, Items };

    RestylePanel(const RestylePanelLayout& layout, Kind kind);

    /// Where the panel stands when it is in.
    static Point home();
    /// The categories come in once: the board first, and then one thumbnail after another.
    void MainPanel_IN();
    /// The items come in each time that their category is opened.
    void slideIn();
    void slideOut();

    // Each tells whether the touch pressed that button, which has then done its work.
    bool pressDown(const Touch& touch);
    bool pressUp(const Touch& touch);
    bool pressClose(const Touch& touch);

    /// The item under the touch, from 0, unless it is the chosen one.
    std::optional<int> itemAt(const Touch& touch) const;
    void choose(int item);
    void clearChoice();
    Sprite* thumbnail(int item) const { return thumbnails_[item].tile; }

private:
    struct Thumbnail {
        Sprite* tile;
        Sprite* tinted;  ///< The tile, or its icon.
    };

    void addThumbnail(int item, Point offset);
    void PanelEntry();
    void bounceIn(int item);
    void pulseUnlessTinted(int item);
    bool pressPaging(const Touch& touch, Sprite* button, int pages);
    void updatePagingButtons();
    int pageOf(int item) const { return item / static_cast<int>(layout_.rows.size()); }
    Point placeOf(int item) const { return {layout_.x, layout_.rows[item % layout_.rows.size()]}; }

    RestylePanelLayout layout_;
    Sprite* board_ = nullptr;
    std::vector<Thumbnail> thumbnails_;
    Sprite* down_ = nullptr;
    Sprite* up_ = nullptr;
    Sprite* close_ = nullptr;
    int page_ = 0;
};

}  // namespace mq::story
