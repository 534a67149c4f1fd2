#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace mq::spa {

/// How fast a tool wears a picture away: the opacity that one move takes, and the opacity at which it counts as gone.
struct Wear {
    int step = 5;
    int goneAt = 0;
};

/// Takes one step off a picture, which is not gone yet, and tells whether it is gone now; if so its opacity is 0.
bool wearAway(Node* picture, Wear wear);

/// What one move of a tool did to a field.
struct Rubbed {
    bool touched = false;
    /// Round the places of the pieces that the move touched, those that it took away among them.
    Rect where;
    int removed = 0;
    bool done = false;
};

/// Bubbles or drops that are scattered over the girl. They start unseen, and keep their progress in their opacity.
/// A piece that is begun but not finished is drawn so that it stands out from the finished ones however faint it is.
/// A drop is hidden for most of its drip, so it keeps a copy in its place that shows for as long as it is wet.
class Field {
public:
    static Field ofBubbles(Node& scene, const std::string& image, std::span<const Point> places);
    static Field ofDrops(Node& scene, std::span<const Point> places);

    int size() const { return static_cast<int>(sprites_.size()); }
    void showAll();
    /// Raises the foam under the box. A bubble counts as full only from the move after its last rub.
    Rubbed lather(const Rect& box, int step = 5);
    /// Wears away what is under the box, and parks what is gone.
    Rubbed clear(const Rect& box, Wear wear = {});

private:
    Field(Node& scene, const std::string& image, std::span<const Point> places, Action (*idleMotion)(),
          bool blinks = false);
    /// Shows the piece's copy while a tool has begun it but it is neither full nor gone, and a drop's while it is wet.
    void markUnfinished(int piece);

    std::vector<Sprite*> sprites_;
    std::vector<Sprite*> unfinished_;
    /// The pieces hide by themselves, and their copies stand beside them.
    bool blinks_ = false;
};

}  // namespace mq::spa
