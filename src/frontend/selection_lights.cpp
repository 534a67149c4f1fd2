/*
 * Decorates a stage node with drifting dots, sparkles, swinging lamps and green front lights, most
 * of them placed from the tables at the top. The two public functions are independent; each
 * creates its sprites once and leaves them to their actions. Random values are drawn while those
 * actions are built, so lights differ from their neighbours but each repeats its own pattern.
 */
#include "frontend/selection_lights.h"

#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

struct Span {
    float from;
    float to;

    float draw() const { return random::between(from, to); }
};

struct DotBand {
    int count;
    Span start;
    Span target;
};

// A hundred dots in three strips, densest in the middle. The targets of the outer strips reach
// further than their starts, to -20 and 1100, so dots there can drift out past the sides.
constexpr DotBand kDotBands[] = {
    {30, {0, 340}, {-20, 340}}, {40, {340, 680}, {340, 680}}, {30, {680, 1024}, {680, 1100}}};

constexpr Point kSparkles[] = {
    {66, 515},  {66, 453},  {67, 389},  {67, 328},  {107, 574}, {106, 531}, {109, 483}, {109, 423}, {110, 359},
    {150, 635}, {151, 576}, {152, 528}, {151, 468}, {150, 407}, {151, 345}, {193, 636}, {193, 576}, {193, 515},
    {192, 438}, {193, 346}, {213, 468}, {213, 392}, {213, 330}, {233, 420}, {233, 362}, {255, 316}, {255, 681},
    {297, 666}, {339, 680}, {404, 665}, {467, 680}, {547, 664}, {609, 680}, {673, 664}, {737, 682}, {737, 651},
    {779, 681}, {818, 652}, {821, 514}, {821, 452}, {819, 392}, {820, 330}, {800, 360}, {840, 666}, {841, 621},
    {841, 544}, {840, 468}, {840, 407}, {841, 331}, {883, 621}, {882, 546}, {884, 467}, {882, 375}, {927, 575},
    {924, 530}, {924, 468}, {925, 406}, {926, 329}, {968, 513}, {967, 435}, {969, 375}};

/// A lamp of three pictures, of which the second is the beam.
struct LampSet {
    const char* images;
    Point position;
    // How far the beam hangs under the lamp's own position: 20 puts the beam of a lamp at 768 down
    // to 748.
    float beamDrop;
    Point anchor;
    bool flipped;
};

// Rows come in mirrored pairs: the flipped one has its anchor mirrored too, 0.05 for 0.95, so both
// pivot on the same point of the picture.
constexpr LampSet kLampSets[] = {
    {"BottomLight1_%d.png", {969, 285}, 0, {0.95f, 0.09f}, false},
    {"BottomLight1_%d.png", {46, 285}, 0, {0.05f, 0.09f}, true},
    {"TopSpotLight1_%d.png", {877, 768}, 20, {0.94f, 0.9f}, false},
    {"TopSpotLight1_%d.png", {153, 768}, 20, {0.06f, 0.9f}, true},
    {"TopLight1_%d.png", {1002, 748}, 0, {0.95f, 0.89f}, false},
    {"TopLight1_%d.png", {21, 748}, 0, {0.05f, 0.89f}, true},
};

void addFloorDot(Node* scene, const DotBand& band) {
    const Point start{band.start.draw(), random::between(0, kFloorHeight)};
    // Capped at the floor height: a dot starting at 240 may rise to 260, not 290. The lower point
    // has no such limit and can fall below 0.
    const Point upper{band.target.draw(), random::between(start.y, std::min(start.y + 50, kFloorHeight))};
    const Point lower{band.target.draw(), start.y - random::between(0, 50)};
    const auto driftTo = [](Point point) { return moveTo(random::between(1.5f, 3), point); };

    Sprite* dot = createSprite(scene, "FloorLightDot.png", start);
    dot->setOpacity(0);
    dot->run(forever(driftTo(upper), driftTo(start), driftTo(lower)));
    dot->run(blink(random::between(0.5f, 2), 1, 3, 1));
}

void addWallLights(Node* scene) {
    for (int column = 0; column < 7; ++column) {
        for (int k = 0; k < 4; ++k) {
            Sprite* light =
                createSprite(scene, getFormatedString("WallLight1_%d.png", k + 1), {135 + 116 * column, 781});
            light->setAnchor({0.5f, 1});
            if (column > 0) light->setOpacity(0);
            // The random time is multiplied by k, which staggers the four pictures of a column: 0
            // for the first, 1.2 to 1.5 for the fourth.
            light->run(blink(random::between(0.4f, 0.5f) * k, 0.5f, 0, 0.5f));
            light->run(forever(rotateTo(random::between(2, 3), -random::between(15, 30)),
                               rotateTo(random::between(2, 3), random::between(15, 30))));
        }
    }
}

void addLampSet(Node* scene, const LampSet& set) {
    for (int number = 1; number <= 3; ++number) {
        Sprite* part = createSprite(scene, getFormatedString(set.images, number), set.position);
        part->setAnchor(set.anchor);
        part->setFlippedX(set.flipped);
        // Only the second picture, the beam, goes on to be lowered and swung.
        if (number != 2) continue;
        part->setY(set.position.y - set.beamDrop);
        part->run(swingBetween(-40, 40, 2));
    }
}

void addFrontLight(Node* scene, Point position, Point anchor, bool flipped) {
    // Called twice while the tint action is built, so a light keeps one darker and one brighter
    // green for good. The bounds must stay within 0 to 255 to fit the byte.
    const auto green = [](float low, float high) {
        return Color{0, static_cast<std::uint8_t>(random::between(low, high)), 0};
    };
    Sprite* light = createSprite(scene, "TOPFrontLightRight.png", position, 15);
    light->setAnchor(anchor);
    light->setFlippedX(flipped);
    light->run(swingBetween(-40, 40, 3));
    light->run(forever(tintTo(1, green(100, 200)), tintTo(1, green(230, 255))));
}

}  // namespace

void addFloorDots(Node* scene) {
    for (const DotBand& band : kDotBands) {
        for (int i = 0; i < band.count; ++i) addFloorDot(scene, band);
    }
}

void addSelectionLights(Node* scene) {
    for (const Point point : kSparkles) addLoopingSparkle(scene, point)->run(blink(random::between(1, 2), 0.2f, 5, 1));
    addWallLights(scene);
    for (const LampSet& set : kLampSets) addLampSet(scene, set);
    addFrontLight(scene, {1116, 866}, {0.9f, 0.9f}, false);
    addFrontLight(scene, {-95, 861}, {0.1f, 0.9f}, true);
}

}  // namespace mq
