#pragma once

#include "makeup/girl_table.h"
#include "platform/render/sprite.h"

namespace mq::makeup {

/// The girl: her body, with a layer for each category on it. She is built wearing what the look array holds.
class Portrait : public Sprite {
public:
    explicit Portrait(const GirlTable& girl);

    /// Puts the item on with a burst, and gives the point of the scene at which its star starts.
    Point putOn(Category category, int item);
    /// Gives the star's start too.
    Point takeOff(Category category);

    void characterEB();
    /// Shifts the irises a little towards a point of the canvas.
    void lookAt(Point world);
    void lookAhead();

    Sprite* layer(Category category) const { return layers_[category]; }

private:
    void addLayer(Category category, int zOrder);
    void addClosedEyes(Category category, Point position);
    void addHairBacks();
    void showItem(Category category, int item);
    Point restingPoint(Category category, int item) const;
    Point starStart(Category category, Point onBody) const;

    const GirlTable& girl_;
    const PortraitTable& table_;
    PerCategory<Sprite*> layers_;
    PerCategory<Sprite*> closedEyes_;  ///< Only lashes and eye shadow have one.
    std::array<Sprite*, kItemCount> hairBacks_{};
};

}  // namespace mq::makeup
