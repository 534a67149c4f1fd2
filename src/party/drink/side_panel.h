#pragma once

#include <array>
#include <optional>
#include <vector>

#include "shell/toolkit/paging.h"

namespace mq::party {

/// What the right-hand panel can offer.
enum class Stock { Glasses, Fruit, Straws, Stickers, StrawStickers };

/// The right-hand panel of the drink game. It shows one stock at a time, a page at a time.
class SidePanel : public Node {
public:
    /// It starts off the screen, and empty.
    explicit SidePanel(float sideOffset);

    Stock stock() const { return open_; }
    /// Of the open stock.
    Sprite* item(int index) const { return items()[index].sprite(); }
    /// Hides the open stock, and bounces this one's first page into view.
    void open(Stock stock);
    /// Sets the arrows and the page count back, without changing what is shown.
    void rewind();

    void slideInWithGlasses();
    void slideFruitIn();
    void slideOutWithFruit(float delay);
    void slideInWithStraws();

    /// The item under the touch, if it is shown and at rest.
    std::optional<int> itemAt(const Touch& touch) const;
    /// Whether the touch pressed an arrow; the page turns a moment later.
    bool pressArrow(const Touch& touch);
    /// Stops whatever the items were doing, and bounces the one that was chosen.
    void singleOut(int index);
    /// Moves the glow to the decoration that was chosen, and bounces it.
    void highlight(int index);

private:
    struct Item : Slider {
        Sprite* glow = nullptr;

        void hide() const;
    };

    Slider addSlider(const std::string& image, Point place);
    void addStock(Stock stock, float sideOffset);
    Pager pagerFor(Stock stock) const;
    void slideFrameIn(float delay);
    void HideAllSubpanel();
    void SubPanelNextPrev();
    void showPage(float delayPerItem);
    const std::vector<Item>& items() const { return stocks_[static_cast<int>(open_)]; }
    std::vector<Item>& itemsOf(Stock stock) { return stocks_[static_cast<int>(stock)]; }

    Slider board_;
    Slider down_;
    Slider up_;
    std::vector<Slider> shelves_;  ///< Under the glasses.
    std::array<std::vector<Item>, 5> stocks_;
    Stock open_ = Stock::Glasses;
    Pager pager_;
};

}  // namespace mq::party
