#pragma once

#include <optional>
#include <vector>

#include "party/drink/side_panel.h"

namespace mq::party {

/// The left-hand panel, with the three kinds of decoration and a tick for each kind that has been used.
class CategoryPanel : public Node {
public:
    /// It starts off the screen.
    explicit CategoryPanel(float sideOffset);

    void slideIn();
    /// The kind that the touch chose. It then takes no taps until another is chosen.
    std::optional<Stock> press(const Touch& touch);

    /// Shows the kind's tick, and gives it.
    Sprite* tickOff(Stock kind);
    bool allTicked() const;

private:
    std::vector<Sprite*> furniture_;
    std::vector<Sprite*> items_;
    std::vector<Sprite*> ticks_;
};

}  // namespace mq::party
