/*
 * Draws the big glass from back, juice, straw, front and stickers, and swaps their pictures as
 * choices are made. The glass number is kept because it also decides where a straw stands, so
 * setGlass has to come before setStraw. Juice and straw start at scale 0 and appear with bringBack
 * and setStraw.
 */
#include "party/drink/big_glass.h"

#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr Point kGlassPosition{514, 412};
constexpr Point kNewSticker{513, 376};
constexpr Point kStrawOffset{140, 20};

struct StrawStand {
    float scale;
    std::vector<Point> points;  ///< For each straw, or one for all.
};

// Indexed by glass number, so each glass needs a row here.
const StrawStand kStrawStands[] = {
    {0.6f,
     {{423, 549},
      {449, 538},
      {438, 548},
      {432, 566},
      {428, 552},
      {440, 549},
      {446, 540},
      {435, 549},
      {392, 579},
      {428, 535},
      {454, 533},
      {467, 528},
      {440, 504},
      {411, 545},
      {435, 557},
      {409, 552},
      {445, 559},
      {445, 515},
      {380, 548}}},
    {0.6f, {{420, 545}}},
    {0.4f, {{378, 525}}},
    {0.7f, {{420, 545}}},
    {0.6f, {{428, 556}}},
};

}  // namespace

BigGlass::BigGlass()
    : back_(createSprite(this, "DMV_BigGlassBack0.png", kGlassPosition)),
      juice_(add<ProgressBar>("DMV_BigGlassProgress0.png", kGlassPosition, Point{1, 0}, Point{0, 1})),
      straw_(createSprite(this, "DMV_GlassStraw0.png", {565, 441})),
      front_(createSprite(this, "DMV_BigGlassFront0.png", kGlassPosition)),
      strawSticker_(straw_->addAt<Sprite>(1)),
      stickers_(addAt<Layer>(10)) {
    setPosition({0, -40});
    setScale(0.8f);
    juice_->setPercent(99);
    juice_->setScale(0);
    straw_->setScale(0);
}

void BigGlass::setGlass(int glass) {
    glass_ = glass;
    back_->setImage(getFormatedString("DMV_BigGlassBack%d.png", glass));
    juice_->setImage(getFormatedString("DMV_BigGlassProgress%d.png", glass));
    front_->setImage(getFormatedString("DMV_BigGlassFront%d.png", glass));
    // Only the two sides bounce: the juice's scale of 0 keeps it hidden until bringBack.
    for (Sprite* side : {front_, back_}) {
        side->run(eased(Ease::BackInOut, sequence(scaleTo(0.15f, 1.1f), scaleTo(0.15f, 1))));
    }
}

void BigGlass::putAway() { setVisible(false); }

void BigGlass::bringBack(Color juice) {
    juice_->setColor(juice);
    juice_->setScale(1);
    setVisible(true);
}

void BigGlass::setStraw(int straw) {
    const StrawStand& stand = kStrawStands[glass_];
    // The remainder lets one point serve all straws: glass 2 has a single point, so straw 7 takes
    // index 0 and stands at (378 + 140, 525 + 20) = (518, 545).
    straw_->setPosition(stand.points[straw % stand.points.size()] + kStrawOffset);
    straw_->setScale(stand.scale);
    straw_->setImage(getFormatedString("DMV_GlassStraw%d.png", straw));
}

// One sprite serves all straw stickers, so a new choice replaces the last. It hangs on the straw
// and is placed in the straw's own coordinates.
Sprite* BigGlass::setStrawSticker(int sticker) {
    strawSticker_->setImage(getFormatedString("DMV_GlassStrawSticker%d.png", sticker));
    strawSticker_->setScale(1);
    strawSticker_->setVisible(true);
    strawSticker_->setPosition({straw_->middle().x - 30, straw_->size().height - 240});
    return strawSticker_;
}

// Each call adds another sprite, and all of them start at the same point.
Sprite* BigGlass::addSticker(int sticker) {
    return createSprite(stickers_, getFormatedString("DMV_GlassSticker%d.png", sticker), kNewSticker);
}

}  // namespace mq::party
