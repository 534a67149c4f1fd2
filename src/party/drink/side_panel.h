#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/input/touch.h"
#include "platform/render/sprite.h"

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
    Sprite* item(int index) const { return items()[index].sprite; }
    /// Hides the open stock, and bounces this one's first page into view.
    void open(Stock stock);
    /// Sets the arrows and the page count back, without changing what is shown.
    void rewind();

    void slideInWithGlasses();
    void slideFruitIn();
    void slideOutWithFruit();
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
    /// A sprite that slides between its place on the panel and one off the screen.
    struct Slider {
        Sprite* sprite;
        float shownX;
        bool in = true;  ///< Where it is, or is bound for.
        Sprite* glow = nullptr;

        Point restingPlace() const;
        /// A slide that is cut short ends where it was bound for.
        void stop() const;
        void hide() const;
    };
    struct Slide;

    Slider addSlider(const std::string& image, Point shownAt, bool in);
    void addStock(Stock stock, float sideOffset);
    static void slide(Slider& slider, bool in, const Slide& how);
    void slideFrame(bool in, float delay);
    void SubPanelNextPrev();
    void showPage(float delayPerItem);
    const std::vector<Slider>& items() const { return stocks_[static_cast<int>(open_)]; }
    std::vector<Slider>& itemsOf(Stock stock) { return stocks_[static_cast<int>(stock)]; }

    Slider board_;
    Slider down_;
    Slider up_;
    std::vector<Slider> shelves_;  ///< Under the glasses.
    std::array<std::vector<Slider>, 5> stocks_;
    Stock open_ = Stock::Glasses;
    int page_ = 0;
};

}  // namespace mq::party
