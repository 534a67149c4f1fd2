#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/touch.h"
#include "platform/render/sprite.h"

namespace mq::story {

/// The photos that wait below the album, four at a time, and the one that is in the player's hand.
class AlbumPanel {
public:
    explicit AlbumPanel(Node& scene) : scene_(scene) {}

    /// Adds its pieces to the scene, below the screen. They rise a second later.
    void createBottomPanel(const std::vector<std::string>& photos);
    static Point placeOf(int index);
    bool empty() const { return cards_.empty(); }

    /// Whether the touch pressed Next or Prev.
    bool pressPaging(const Touch& touch);

    /// Whether the touch took a photo in hand.
    bool pick(const Touch& touch);
    bool holdsPhoto() const { return held_.has_value(); }
    // These are for the photo in hand.
    const std::string& heldPhoto() const { return cards_[*held_].photo; }
    void carryTo(Point position) { cards_[*held_].border->setPosition(position); }
    void sendBack();
    /// Takes it out of the panel, and closes the gap.
    void giveUp();

private:
    struct Card {
        Sprite* border;
        std::string photo;
    };

    void addCard(const std::string& photo);
    void PanelEntry();
    void turnPage(Sprite* button, int pages);
    void layOut(int index, float seconds);
    void updateButtons();
    int count() const { return static_cast<int>(cards_.size()); }

    Node& scene_;
    Sprite* board_ = nullptr;
    Sprite* next_ = nullptr;
    Sprite* previous_ = nullptr;
    std::vector<Card> cards_;
    std::optional<int> held_;
    int page_ = 0;
};

}  // namespace mq::story
