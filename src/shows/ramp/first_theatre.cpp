/*
 * Builds the house of the first show and lets the show hold, release and shift parts of it. The
 * constructor lays the scenery from back to front and starts the flicker of walls and steps and
 * the swing of the ceiling lights. For the finale aimLights stops that swing and turns each light
 * to the angle in its table row, and swingLights sets it going again. Both lists of lights are
 * filled in table order, since the angles are found by index.
 */
#include "shows/ramp/first_theatre.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr int kSceneryZ = 1;
constexpr int kStandZ = 5;
constexpr int kAudienceZ = 8;
constexpr int kRayZ = 15;
constexpr int kFlashesPerClick = 4;

/// A light that hangs from above, and its angle in the finale.
struct HangingLight {
    Point position;
    float aim;
    // Read for the upper rays only; the ceiling lights are all added unflipped.
    bool flipped = false;
};

// clang-format off
constexpr HangingLight kCeilingLights[] = {
    {{128, 768}, -60}, {{170, 768}, -60}, {{209, 768}, -60},
    {{464, 768}, 0},   {{499, 768}, 0},   {{533, 768}, 0},  {{564, 768}, 0},
    {{860, 768}, 60},  {{901, 768}, 60},  {{942, 768}, 60},
};

constexpr HangingLight kUpperRays[] = {
    {{227, 808}, -90}, {{106, 805}, -90, true}, {{819, 779}, 90, true}, {{937, 837}, 90},
};

/// Those that are out of sight keep their places in the row, which set the rhythm of the others.
constexpr Point kStairLights[] = {
    kParked, kParked, kParked, kParked, kParked, kParked, kParked,
    {791, 388}, {849, 388},
    {241, 360}, {285, 360}, {330, 360}, {663, 360}, {709, 360}, {753, 360}, {798, 360},
    {261, 334}, {301, 334}, {340, 334}, {65100, 334}, {691, 334}, {732, 334}, {775, 334},
};

constexpr Point kSparkles[] = {
    {280.38, 443.9},  {239.45, 477.85}, {169.56, 499.81}, {123.64, 507.8},  {47.76, 522.77},   {121.64, 460.87},
    {219.48, 441.91}, {140.61, 411.95}, {17.81, 450.89},  {36.78, 407.96},  {743.62, 444.9},   {785.55, 478.84},
    {851.44, 499.81}, {901.36, 508.8},  {975.24, 523.77}, {778.56, 419.94}, {828.48, 451.89},  {903.36, 458.88},
    {921.33, 423.93}, {1002.19, 448.89}, {1006.19, 532.76},
};

constexpr Point kFlashSpots[] = {
    {175.55, 378.01}, {128.63, 356.05}, {97.68, 317.11},  {76.72, 287.16}, {61.74, 256.21}, {40.78, 418.94},
    {67.73, 434.92},  {96.68, 439.91},  {197.52, 371.02}, {842.46, 386},   {897.37, 385},   {941.3, 391.99},
    {977.24, 412.95}, {983.23, 338.08}, {985.22, 292.15}, {997.2, 253.22}, {939.3, 242.23}, {828.48, 375.02},
    {803.52, 404.97}, {936.3, 312.12},  {953.28, 263.2},
};
// clang-format on

void aim(const std::vector<Sprite*>& lights, std::span<const HangingLight> rows) {
    for (std::size_t i = 0; i < lights.size(); ++i) {
        lights[i]->stopActions();
        lights[i]->setRotation(rows[i].aim);
    }
}

}  // namespace

FirstTheatre::FirstTheatre() : Theatre(kFlashSpots) {
    static constexpr LightStand kStands[] = {{kParked}, {{107, 411}}, {kParked, true}, {{914, 410}, true}};

    // Kept because shiftBackstage moves it later.
    backFloor_ = createSprite(this, "J_R_W_Back-Flore.png", {512, 587.67}, kBackstageZ);
    addDoorway({443.11, 621.61}, {441.12, 438.91});
    addDoors("J_R_W_L_Door.png", {367.24, 536.75}, "J_R_W_R_Door.png", {626.81, 553.72});
    createSprite(this, "Full_Close_door_Back.png", {526.98, 537.75}, kSceneryZ)->setVisible(false);
    addBackground("Junior_Ramp_Walk_bg.png", kSceneryZ);
    addWallLights();
    createSprite(this, "Junior_R_W_Front_Part.png", kCentre, kSceneryZ);
    addStairLights();
    addCeilingLights();
    addLightStands(kStands, kStandZ);
    createSprite(this, "Junior_R_W_ordinance.png", {513, 385}, kAudienceZ);
    addSparkles(kSparkles, std::ssize(kSparkles), random::between(0.2f, 0.5f));
}

void FirstTheatre::addWallLights() {
    // Both lamps run this one loop, so they flicker together although they are created with
    // different pictures.
    const Action flicker = frameLoop({"Junior_Stage_Wall_Light_02.png", "Junior_Stage_Wall_Light_01.png"}, 0.3f);
    addLight("Junior_Stage_Wall_Light_01.png", {677, 592}, kSceneryZ)->run(flicker);
    addLight("Junior_Stage_Wall_Light_02.png", {344, 592}, kSceneryZ, true)->run(flicker);
}

// Quick and slow steps alternate along the whole row, hidden ones included. Seven hidden entries
// come first, so the first visible step is a slow one; taking one entry out would swap the rhythm
// of all that follow.
void FirstTheatre::addStairLights() {
    bool quick = true;
    for (const Point position : kStairLights) {
        Sprite* light = createSprite(this, "Junior_Stare_Light_2.png", position, kSceneryZ);
        light->setScale(0.5f);
        // Drawn once for each step, which then keeps its own period: 0.1 to 0.2 seconds lit for a
        // quick one, 0.3 to 0.4 for a slow one, and 0.1 dark for both.
        const float lit = (quick ? 0.1f : 0.3f) + random::between(0, 0.1f);
        // The glow is a child of the step and shares its half scale, so the 15 units down amount
        // to 7.5 in the theatre.
        createSprite(light, "Junior_StareImg_Light_3.png", light->middle() - Point{0, 15})
            ->run(forever(wait(lit), hide(), wait(0.1f), show()));
        quick = !quick;
    }
}

void FirstTheatre::addCeilingLights() {
    for (const HangingLight& row : kCeilingLights) {
        ceilingLights_.push_back(addLight("Junior_R_W_Light.png", row.position, kSceneryZ, false, {0.45, 1}));
    }
    for (const HangingLight& row : kUpperRays) {
        upperRays_.push_back(addLight("Junior_R_W_Upper_light_ray.png", row.position, kRayZ, row.flipped, {0.1, 0.9}));
    }
    // Comes last, because both lists must be full before they are set swinging.
    swingLights();
}

void FirstTheatre::aimLights() {
    aim(ceilingLights_, kCeilingLights);
    aim(upperRays_, kUpperRays);
}

void FirstTheatre::swingLights() {
    swingAlternately(ceilingLights_);
    swingAlternately(upperRays_);
}

// Moves the parts from where they now stand, so each further call adds another 40. The doors
// themselves stay put.
void FirstTheatre::shiftBackstage() {
    for (Sprite* part : {backFloor_, doorwaySpotlight()}) part->setX(part->x() + 40);
}

void FirstTheatre::clickCamera() {
    // Sounds with every fourth flash, as the count returns to 0 after a click.
    if (++flashesSinceClick_ < kFlashesPerClick) return;
    flashesSinceClick_ = 0;
    audio::playEffect("camera click_2.mp3");
}

}  // namespace mq::shows
