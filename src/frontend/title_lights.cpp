/*
 * Dresses the title stage with sprites that animate themselves. addTitleLights() puts one layer on
 * the scene and lets the helpers fill it, except for the door glitter, which goes on the scene
 * directly. No pointer is kept: the actions are started as the sprites are made and need no
 * further call.
 */
#include "frontend/title_lights.h"

#include "platform/render/progress_bar.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

struct Lamp {
    Point position;
    float rotation;
};

constexpr Lamp kTopLights[] = {{{594, 773}, 39.92f}, {{552, 773}, 40.14f}, {{502, 773}, 26.75f}, {{447, 769}, 40.4f},
                               {{919, 774}, 30.95f}, {{985, 769}, 30.95f}, {{24, 771}, 30.95f},  {{88, 771}, 30.95f}};
// An angle may exceed a full turn: 652 degrees looks the same as 292.
constexpr Lamp kSideRays[] = {{{1181, 708}, 0},   {{729, 960}, 331.63f}, {{-452, 666}, 0}, {{-500, -250}, 652},
                              {{-400, 111}, 652}, {{-111, 934}, 21},     {{1198, -61}, 61}};
constexpr Point kStars[] = {{106, 184}, {83, 144},  {187, 185}, {115, 102}, {152, 144}, {179, 105}, {739, 145},
                            {844, 104}, {807, 142}, {851, 185}, {773, 185}, {773, 185}, {781, 104}, {876, 144}};

// The beam is created between the back and front images, so that it lies between the two halves of
// the lamp. Its anchor near the lower right corner is the pivot of the swing; the mirrored lamp
// flips the beam and swings it the other way.
void addFloorLight(Node* lights, Point ray, Point front, bool mirrored) {
    createSprite(lights, "MS_BottomLightBack.png", {785, 217})->setFlippedX(mirrored);
    Sprite* beam = createSprite(lights, "Ray_Light.png", ray);
    beam->setAnchor({0.99f, 0});
    beam->setScaleX(mirrored ? -1 : 1);
    beam->run(swingBy(mirrored ? 30 : -30, 1));
    createSprite(lights, "MS_BottomLightFront.png", front)->setFlippedX(mirrored);
}

void addTopLights(Node* lights) {
    for (const Lamp& lamp : kTopLights) {
        Sprite* light = createSprite(lights, "MS_Top_Light.png", lamp.position);
        light->setAnchor({0.05f, 1});
        light->setRotation(lamp.rotation);
        // The two turns cancel out, so a lamp at 39.92 degrees goes to 89.92 and back without
        // drifting. The durations are drawn once per lamp, which keeps the lamps out of step.
        light->run(forever(rotateBy(random::between(1.5f, 2.5f), 50), rotateBy(random::between(1.5f, 2.5f), -50)));
    }
}

void addDoorGlitter(Node* scene, Point position, bool flipped) {
    Sprite* glitter = createSprite(scene, "MS_DoorGlitter0.png", position);
    glitter->setFlippedX(flipped);
    glitter->run(frameLoop(numbered("MS_DoorGlitter%d.png", 0, 1), 0.1f));
}

void addGirlLighting(Node* lights) {
    auto* lighting = lights->add<ProgressBar>("MS_Girl_Lighting.png", Point{316, 407}, Point{0, 1}, Point{0, 1});
    lighting->setPercent(99);
    // Runs beside the fade below: 1 s of waiting and 1 s of progress end together with the 2 s
    // fade.
    lighting->run(sequence(wait(1), progressTo(1, 100)));
    lighting->setOpacity(0);
    lighting->run(fadeIn(2));
}

void addSideRays(Node* lights) {
    // Changes sign after every ray, so neighbours in the table swing in opposite directions.
    float swing = -20;
    for (const Lamp& lamp : kSideRays) {
        Sprite* ray = createSprite(lights, "MS_Side_Lighting_Ray.png", lamp.position);
        ray->setAnchor({0.97f, 0.95f});
        ray->setRotation(lamp.rotation);
        // Rays placed beyond the left edge are mirrored to point inwards.
        if (lamp.position.x < 0) ray->setScaleX(-1);
        ray->run(swingBy(swing, 5));
        swing = -swing;
    }
}

}  // namespace

void addTitleLights(Node* scene) {
    Node* lights = scene->add<Layer>();
    addFloorLight(lights, {799, 221}, {213, 217}, false);
    addFloorLight(lights, {199, 221}, {203, 217}, true);
    addTopLights(lights);
    addDoorGlitter(scene, {243, 497}, true);
    addDoorGlitter(scene, {740, 522}, false);
    for (const Point point : kStars) {
        // The wait is drawn once per star, between 0.5 and 1 s, so the stars do not all twinkle
        // together. The animation ends on the image the star began with.
        createSprite(lights, "MS_Star.png", point)
            ->run(forever(wait(random::between(0.5f, 1)), animate({"MS_StarLight.png", "MS_Star.png"}, 0.1f)));
    }
    addGirlLighting(lights);
    addSideRays(lights);
}

}  // namespace mq
