/*
 * Scatters spots of light over the floor zones. Each one drifts, blinks, and swells and shrinks
 * through separate actions that run side by side, with its random values drawn once, at creation.
 */
#include "party/floor_lights.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr float kBackOfFloor = 260;
constexpr float kDrift = 50;

float slowly() { return random::between(1.5f, 3); }

Action driftTo(const FloorZone& zone, float lowest, float highest) {
    const Point target{random::between(zone.roam.left, zone.roam.right), random::between(lowest, highest)};
    return moveTo(slowly(), target);
}

void addFloorLight(Node* parent, const FloorZone& zone, int zOrder) {
    const Point start{random::between(zone.start.left, zone.start.right), random::between(0, zone.depth)};
    Sprite* light = createSprite(parent, "PV_FloorLight.png", start, zOrder);
    light->setOpacity(0);
    light->setScale(0);
    // The targets are fixed here, so a light repeats its own path. One that starts at height 240
    // rises to at most 260, since 290 is capped, returns, then heads for a height between 190 and
    // 240.
    light->run(forever(driftTo(zone, start.y, std::min(start.y + kDrift, kBackOfFloor)), moveTo(slowly(), start),
                       driftTo(zone, start.y - kDrift, start.y)));
    light->run(blink(random::between(0.5f, 2), 1, 3, 1));
    light->run(forever(wait(slowly()), scaleTo(1.3f, random::between(0.2f, 1)), wait(3), scaleTo(1, 0)));
}

}  // namespace

void addFloorLights(Node* parent, std::span<const FloorZone> zones, int zOrder) {
    for (const FloorZone& zone : zones) {
        for (int i = 0; i < zone.lights; ++i) addFloorLight(parent, zone, zOrder);
    }
}

}  // namespace mq::party
