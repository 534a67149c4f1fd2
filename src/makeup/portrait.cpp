/*
 * Builds the girl as a body sprite that carries a stack of layers, then changes their pictures and
 * positions as items go on and off. A layer stays for good: showItem swaps its picture and
 * restingPoint says where it belongs. putOn and takeOff combine the two and return the point from
 * starStart. The look array is read here when she is built and at a blink, but not written. She
 * needs a parent before a necklace or headpiece changes, because starStart may go through the
 * parent's space.
 */
#include "makeup/portrait.h"

#include "shell/toolkit/toolkit.h"

namespace mq::makeup {
namespace {

constexpr int kHairBackZ = -2;
constexpr int kBehindEyeHolesZ = -1;
constexpr int kOnFaceZ = 1;
constexpr int kBurstZ = 100;

constexpr float kBlinkInterval = 6;
constexpr float kBlinkSeconds = 0.2f;

}  // namespace

Portrait::Portrait(const GirlTable& girl)
    : Sprite(girl.portrait.bodyImage, girl.portrait.body), girl_(girl), table_(girl.portrait) {
    createSprite(this, table_.eyeWhiteImage, table_.layers[Iris], kBehindEyeHolesZ);
    addLayer(Iris, kBehindEyeHolesZ);
    for (const Category category : {Blush, Brows, Shadow, Liner, Lashes, Lips, Necklace}) addLayer(category, kOnFaceZ);
    addClosedEyes(Lashes, table_.closedLashes);
    addClosedEyes(Shadow, table_.closedShadow);
    addHairBacks();
    for (const Category category : {Hair, Headpiece, Earrings}) addLayer(category, kOnFaceZ);

    // The layers, closed eyes and hair backs must exist by now, because showItem sets their
    // pictures and visibility.
    for (const Category category : kCategories) {
        const int item = wornItem(category);
        showItem(category, item);
        // Hair stays where addLayer put it, so the points in chosenHair take effect only through
        // putOn.
        if (category != Hair) layers_[category]->setPosition(restingPoint(category, item));
    }
    scheduleEvery(&Portrait::characterEB, kBlinkInterval);
}

void Portrait::addLayer(Category category, int zOrder) {
    layers_[category] = addAt<Sprite>(zOrder);
    layers_[category]->setPosition(table_.layers[category]);
}

void Portrait::addClosedEyes(Category category, Point position) {
    closedEyes_[category] = addAt<Sprite>(kOnFaceZ);
    closedEyes_[category]->setPosition(position);
    closedEyes_[category]->setVisible(false);
}

void Portrait::addHairBacks() {
    for (int item = 1; item <= kItemCount; ++item) {
        const std::optional<Point> position = table_.hairBacks[item - 1];
        // A style without a back leaves a null entry, which showItem skips.
        if (!position) continue;
        const std::string image = getFormatedString("%s_MUse_1_%d_back.png", girl_.word, item);
        hairBacks_[item - 1] = createSprite(this, image, *position, kHairBackZ);
    }
}

void Portrait::showItem(Category category, int item) {
    // The others are never hidden but by a blink, which must end as it began.
    const bool alwaysShown = rowOf(category).choice == Choice::Replace || category == Necklace;
    if (!alwaysShown) layers_[category]->setVisible(item != kNoItem);
    layers_[category]->setImage(layerImage(girl_.word, category, item));
    if (Sprite* closed = closedEyes_[category]) closed->setImage(closedEyeImage(girl_.word, category, item));
    if (category != Hair) return;
    // At most one back shows. An item below 1 counts as style 1; item 2 shows hairBacks_[1], if
    // there is one, and hides the rest.
    for (int style = 1; style <= kItemCount; ++style) {
        if (Sprite* back = hairBacks_[style - 1]) back->setVisible(style == std::max(item, 1));
    }
}

Point Portrait::restingPoint(Category category, int item) const {
    // Items count from 1 and the tables from 0, so kNoItem has to leave before an index is formed.
    if (item == kNoItem) return table_.layers[category];
    if (category == Necklace) return table_.settledNecklaces.value_or(table_.necklaces)[item - 1];
    if (category == Hair && table_.chosenHair) return (*table_.chosenHair)[item - 1];
    if (category == Headpiece && table_.headpieces) return (*table_.headpieces)[item - 1];
    return table_.layers[category];
}

Point Portrait::putOn(Category category, int item) {
    Sprite* layer = layers_[category];
    showItem(category, item);
    // Read before the layer moves to its resting point below. A necklace has its own landing
    // point; other categories use the place where their layer stands at this moment.
    const Point putAt = category == Necklace ? table_.necklaces[item - 1] : layer->position();
    const Point burstAt = category == Hair ? table_.hairBurst.value_or(putAt) : putAt;
    AddParticle(this, "ToolApplyParticle.plist", burstAt, false, true, kBurstZ);
    audio::playEffect("PARTICLE 1.mp3");
    layer->setPosition(restingPoint(category, item));

    const bool starWaits = category == Necklace && girl_.rules.starOrigin == StarOrigin::ThroughBothTransforms;
    return starStart(category, starWaits ? layer->position() : putAt);
}

Point Portrait::takeOff(Category category) {
    showItem(category, kNoItem);
    if (category == Necklace) layers_[category]->setPosition(table_.layers[category]);
    return starStart(category, layers_[category]->position());
}

Point Portrait::starStart(Category category, Point onBody) const {
    if (category != Necklace && category != Headpiece) return rowOf(category).starStart;
    if (girl_.rules.starOrigin == StarOrigin::OnTheGirl) return toParentTransform().apply(onBody);
    return toWorld(parent()->toWorld(onBody));
}

void Portrait::characterEB() {
    const auto close = [](Sprite* lids) { lids->run(sequence(show(), wait(kBlinkSeconds), hide())); };
    // The lashes swap with their closed picture for 0.2 seconds. The open eye shadow stays
    // visible, and its closed picture joins in only if she wears some.
    layers_[Lashes]->run(sequence(hide(), wait(kBlinkSeconds), show()));
    close(closedEyes_[Lashes]);
    if (wornItem(Shadow) != kNoItem) close(closedEyes_[Shadow]);
}

void Portrait::lookAt(Point world) {
    const float share = state.isIphone5 ? 0.0075f : 0.0085f;
    const Point rest = table_.layers[Iris];
    // Measured from the resting point and not from the current position, so repeated moves don't
    // add up. A touch 200 units away shifts the irises by 1.7 units, or 1.5 with the smaller
    // share.
    layers_[Iris]->setPosition(rest + (toLocal(world) - rest) * share);
}

void Portrait::lookAhead() { layers_[Iris]->setPosition(table_.layers[Iris]); }

}  // namespace mq::makeup
