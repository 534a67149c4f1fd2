/*
 * Puts water, boats, lights and fountains on the map node and leaves them to loop on their own, so
 * nothing is kept or updated afterwards. The three entry functions share no state. Water takes the
 * depths -2 and -1, which keeps it under the rest of the scenery.
 */
#include "frontend/map_scenery.h"

#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr Point kRipples[] = {{201, 596},  {566, 596},  {986, 596},  {1225, 596}, {1590, 596},
                              {2010, 596}, {1699, 460}, {1949, 337}, {1915, 135}};
constexpr Point kFountains[] = {{968, 276}, {522, 178}};
constexpr float kFrameSeconds = 0.1f;

/// A boat with a wake has it as its third part.
Sprite* addBoat(Node* map, int number, Point position, std::optional<Point> wake) {
    const auto part = [number](int k) { return getFormatedString("LS_Boat%d_%d.png", number, k); };
    Sprite* boat = createSprite(map, part(0), position);
    // Depth -1 puts both parts behind the hull, and as its children they travel with the boat when
    // it moves.
    for (int k = 1; k <= 2; ++k) createSprite(boat, part(k), boat->middle(), -1);
    if (wake) createSprite(boat, part(3), *wake, -1)->run(frameLoop({part(3), part(4)}, 2 * kFrameSeconds));
    return boat;
}

// A side of -1 mirrors the three pictures and also turns the swing from 40 to -40, so a pair of
// lights moves symmetrically.
void addSearchlight(Node* map, Point lamp, Point beamFoot, float side) {
    createSprite(map, "LS_Light0_1.png", lamp, 3)->setScaleX(side);
    Sprite* beam = createSprite(map, "LS_Light0_0.png", beamFoot, 5);
    beam->setAnchor({0.99f, 0.07f});
    beam->setScaleX(side);
    beam->run(swingBy(40 * side, 1));
    createSprite(map, "LS_Light0_1_1.png", lamp)->setScaleX(side);
}

}  // namespace

void addMapWater(Node* map) {
    createSprite(map, "LS_Background_MainWater.png", {0, 0}, -2)->setAnchor({0, 0});
    for (const Point point : kRipples) {
        createSprite(map, "LS_Water_0.png", point, -1)
            ->run(frameLoop(numbered("LS_Water_%d.png", 0, 18, 2), kFrameSeconds));
    }
}

void addMapBoats(Node* map, float margin) {
    constexpr Point kHarbour{2071, 760};
    addBoat(map, 0, {-378, 632}, Point{30, 20});
    // The margin is added to the last stop so that the boat is past the visible edge before it
    // jumps back to the harbour. One round takes 32 seconds of sailing and 10 of waiting.
    addBoat(map, 1, kHarbour, Point{130, 20})
        ->run(forever(moveTo(20, {999, 669}), moveTo(2, {704, 687}), moveTo(5, {322, 628}),
                      moveTo(5, {-100 - margin, 600}), wait(10), place(kHarbour)));
    addBoat(map, 2, {2156, 0}, std::nullopt);
}

void addMapDecorations(Node* map) {
    createSprite(map, "LS_LevelName8_1.png", {1813, 433});
    addSearchlight(map, {1789, 699}, {1908, 584}, 1);
    addSearchlight(map, {1841, 763}, {1720, 647}, -1);
    for (const Point point : kFountains) {
        Sprite* fountain = createSprite(map, "LS_Fountain4_0.png", point);
        fountain->setScale(0.3f);
        fountain->run(frameLoop(numbered("Img_Fountan_Fream_%d.png", 31, 1, -2), kFrameSeconds));
    }
}

}  // namespace mq
