/*
 * Builds the house of the final show and supplies the light effects of its finale. The constructor
 * creates the sprites and starts the everyday loops, keeping pointers to the rays, stands and
 * pools of light that change later. In the finale blackOutRays comes first, then the pools start
 * and the stands rise, and at the end the rays swing again while the pools fade. rays_ and
 * floorLights_ are matched to their tables by index, so sprites and rows must stay in the same
 * order.
 */
#include "shows/ramp/final_theatre.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr int kSceneryZ = 10;
constexpr int kFloorLightZ = 11;
constexpr int kRaisedStandZ = 25;
constexpr int kClickingFlash = 10;
constexpr const char* kLampOff = "F_R_Stage_L_Off.png";
constexpr const char* kLampOn = "F_R_Stage_L_On.png";

struct ChasingLight {
    const char* prefix;
    // Only names the picture the sprite is created with. The loop runs through pictures 1 to 3 for
    // every row, so the top light is created with 2 and still loops from 1.
    int firstFrame;
    Point position;
    bool flipped = false;
};

constexpr ChasingLight kChasingLights[] = {
    {"F_R_Top_Light_", 2, {516, 686}},
    {"F_R_Down_Stare_Light_", 1, {899.36, 369.02}},
    {"F_R_Down_Stare_Light_", 1, {114.65, 367.03}, true},
    {"F_R_W_Light_", 1, {1014.18, 575.68}},
    {"F_R_W_Light_", 1, {10.83, 572.69}, true},
};

struct Swing {
    float seconds;
    float first;
    float second;
};

struct Ray {
    const char* file;
    Point position;
    bool flipped;
    float rest;
    Swing inShow;
    Swing afterFinale;
};

// Only the third and fourth rows differ after the finale: their swing takes 3 instead of 2, and
// its two ends are swapped. In the fifth row the ends lie 20 either side of the rest, 266.43.
constexpr Ray kRays[] = {
    {"F_R_Ray_Top_light.png", {973, 769}, false, 24.49f, {2, -40, 40}, {2, -40, 40}},
    {"F_R_Ray_Top_light.png", {833, 777}, false, 24.49f, {2, 40, -40}, {2, 40, -40}},
    {"F_R_Ray_Top_light.png", {181, 775}, true, 5.04f, {2, -40, 40}, {3, 40, -40}},
    {"F_R_Ray_Top_light.png", {52, 777}, true, 5.04f, {2, 40, -40}, {3, -40, 40}},
    {"F_R_Big_Ray.png", {286, 791}, false, 266.43f, {2, 246.43f, 286.43f}, {2, 246.43f, 286.43f}},
    {"F_R_Big_Ray.png", {732, 773}, false, 0, {2, 20, -20}, {2, 20, -20}},
};

// The four points are walked in a closed round, so 1.5 seconds per leg makes a round of 6 seconds
// and 2 makes one of 8. The first leg starts from the spot where the constructor put the sprite,
// later rounds from the fourth point.
struct FloorLight {
    float secondsPerLeg;
    std::array<Point, 4> round;
    bool amongScenery = false;
};

constexpr FloorLight kFloorLights[] = {
    {1.5f, {{{294, 132}, {374, 129}, {292, 130}, {450, 127}}}, true},
    {1.5f, {{{737, 134}, {574, 135}, {650, 135}, {561, 138}}}, true},
    {1.5f, {{{339, 207}, {410, 252}, {339, 207}, {478, 279}}}},
    {1.5f, {{{687, 214}, {555, 283}, {603, 247}, {546, 278}}}},
    {2, {{{689, 212}, {614, 243}, {722, 185}, {544, 264}}}},
    {2, {{{689, 212}, {574, 330}, {636, 309}, {545, 371}}}},
};

// The y values climb in this row and fall in the right one, so the lit lamp travels up one side
// and down the other.
constexpr Point kLeftLamps[] = {{242, 145}, {286, 219}, {328, 284}, {358, 341}, {387, 394}};
constexpr Point kRightLamps[] = {{648, 396}, {681, 345}, {719, 287}, {763, 221}, {810, 146}};

// clang-format off
/// The two at the doors glint only once.
constexpr int kReplayedSparkles = 8;
constexpr Point kSparkles[] = {
    {26.8, 548.73},   {92.69, 468.86},  {25.8, 431.92},    {106.67, 385},    {999.2, 550.73},
    {932.31, 471.86}, {942.29, 395.98}, {1003.19, 439.91}, {538.97, 406.96}, {538.97, 406.96},
};

constexpr Point kFlashSpots[] = {
    {227.47, 362.04}, {163.57, 314.12}, {135.62, 271.19}, {87.7, 234.25},   {61.74, 182.33},  {38.78, 162.36},
    {120.65, 208.29}, {49.76, 312.12},  {58.75, 354.05},  {79.71, 376.01},  {93.69, 391.99},  {36.78, 308.13},
    {8.83, 267.19},   {797.53, 372.02}, {847.45, 339.07}, {863.42, 305.13}, {906.35, 264.2},  {934.31, 233.25},
    {957.27, 200.3},  {984.22, 153.38}, {928.32, 384},    {978.23, 328.09}, {993.21, 291.15}, {1007.19, 255.21},
};
// clang-format on

}  // namespace

// The order of the calls matters: many pieces share kSceneryZ, and among equals the later one is
// drawn in front.
FinalTheatre::FinalTheatre() : Theatre(kFlashSpots) {
    static constexpr LightStand kStands[] = {
        {{617.83, 397.98}}, {{892.38, 392.99}}, {{393.2, 396.98}, true}, {{128.63, 390.99}, true}};

    addBackground("F_R_bg.png", kSceneryZ);
    createSprite(this, "F_R_W_Back.png", {512, 587.67}, kBackstageZ);
    addDoorway({460.09, 621.61}, {458.09, 441.91});
    addDoors("F_R_W_L_Door.png", {395.19, 570.69}, "F_R_W_R_Door.png", {622.82, 571.69});
    addChasingLights();
    addRays();
    lightStands_ = addLightStands(kStands, kSceneryZ);
    createSprite(this, "F_R_Publik.png", {512, 402.97}, kSceneryZ);
    addLampRow(kLeftLamps, 1);
    addLampRow(kRightLamps, 0);
    addSparkles(kSparkles, kReplayedSparkles, random::between(0.2f, 0.3f));
    // One hidden sprite for each row of the table; startFloorLights shows them and sets them
    // moving.
    while (floorLights_.size() < std::size(kFloorLights)) {
        floorLights_.push_back(createSprite(this, "F_R_W_Flore-light.png", {266.45, 118.44}, kFloorLightZ));
        floorLights_.back()->setVisible(false);
    }
}

void FinalTheatre::addOverhead() {
    createSprite(this, "PV_CeilingGlobe0.png", {512, 685}, kSceneryZ)
        ->run(frameLoop(numbered("PV_CeilingGlobe%d.png", 0, 36, 2), 0.08f));
}

// With count 3 the pictures are 1, 2, 3, and closeLoop makes them 1, 2, 3, 1. Picture 1 then
// stands for two frames, 0.4 seconds, where the loop wraps.
void FinalTheatre::Create_Fram_animaion(Node* node, const std::string& prefix, int count, bool closeLoop) {
    std::vector<std::string> frames = numbered(prefix + "%d.png", 1, count);
    if (closeLoop) frames.push_back(prefix + "1.png");
    // With no pictures the node is left as it is, without a loop.
    if (!frames.empty()) node->run(frameLoop(std::move(frames), 0.2f));
}

void FinalTheatre::addChasingLights() {
    for (const ChasingLight& row : kChasingLights) {
        const std::string file = getFormatedString("%s%d.png", row.prefix, row.firstFrame);
        Create_Fram_animaion(addLight(file.c_str(), row.position, kSceneryZ, row.flipped), row.prefix, 3, false);
    }
}

void FinalTheatre::addRays() {
    for (const Ray& row : kRays) {
        // Added in table order, which blackOutRays and swingRaysAgain rely on when they look up
        // kRays by index.
        Sprite* ray = rays_.emplace_back(addLight(row.file, row.position, kSceneryZ, row.flipped, {1, 1}));
        ray->setRotation(row.rest);
        swing(ray, row.inShow.seconds, row.inShow.first, row.inShow.second);
    }
}

// Lights one lamp at a time, moving on every 0.2 seconds. With five lamps and firstLit 1 the order
// is 1, 2, 3, 4, 0, so a round takes one second. All lamps are dark for the first 0.2 seconds.
void FinalTheatre::addLampRow(std::span<const Point> positions, std::size_t firstLit) {
    std::vector<Sprite*> lamps;
    for (const Point position : positions) lamps.push_back(createSprite(this, kLampOff, position, kSceneryZ));

    std::vector<Action> round;
    for (std::size_t step = 0; step < lamps.size(); ++step) {
        // The lamps are captured by value because the action goes on long after the local vector
        // is gone.
        const auto light = [lamps, lit = lamps[(firstLit + step) % lamps.size()]] {
            for (Sprite* lamp : lamps) lamp->setImage(lamp == lit ? kLampOn : kLampOff);
        };
        round.push_back(sequence(wait(0.2f), call(light)));
    }
    run(forever(sequence(std::move(round))));
}

// The finale --------------------------------------------------------------------------------------------------------

void FinalTheatre::blackOutRays() {
    for (std::size_t i = 0; i < rays_.size(); ++i) {
        // The swing has to end first, or it would work against the turn to rest.
        rays_[i]->stopActions();
        rays_[i]->run(rotateTo(2, kRays[i].rest));
        // Runs beside the turn. The ray is dark at once, begins to return at 1.5 seconds, reaches
        // its rest at 2 and is fully lit at 2.5.
        rays_[i]->run(sequence(fadeOut(0), wait(1.5f), fadeIn(1)));
    }
}

// Stops nothing itself, so it depends on blackOutRays having ended the swing begun in addRays.
void FinalTheatre::swingRaysAgain() {
    for (std::size_t i = 0; i < rays_.size(); ++i) {
        const auto [seconds, first, second] = kRays[i].afterFinale;
        swing(rays_[i], seconds, first, second);
    }
}

void FinalTheatre::startFloorLights() {
    // The winner has just joined the scenery's z-order; this puts the rays in front of her again.
    for (Sprite* ray : rays_) ray->setZOrder(kSceneryZ);
    for (std::size_t i = 0; i < floorLights_.size(); ++i) {
        const FloorLight& row = kFloorLights[i];
        std::vector<Action> legs;
        for (const Point point : row.round) legs.push_back(moveTo(row.secondsPerLeg, point));
        floorLights_[i]->setVisible(true);
        floorLights_[i]->run(forever(sequence(std::move(legs))));
        if (row.amongScenery) floorLights_[i]->setZOrder(kSceneryZ);
    }
}

// Changes the opacity only: the pools stay visible as nodes and go on moving unseen.
// startFloorLights does not restore the opacity, so they serve for one finale.
void FinalTheatre::fadeFloorLights() {
    for (Sprite* light : floorLights_) light->run(fadeOut(0.5f));
}

void FinalTheatre::raiseLightStands() {
    for (Sprite* stand : lightStands_) stand->setZOrder(kRaisedStandZ);
}

// The photographers -------------------------------------------------------------------------------------------------

void FinalTheatre::clickCamera() {
    // While hushed, flashes are not even counted. The count restarts at 1 and not 0, so the first
    // click comes with the 10th flash and the next with the 19th, nine flashes later.
    if (hushed() || ++flashCount_ < kClickingFlash) return;
    flashCount_ = 1;
    audio::playEffect("camera click.mp3");
}

/// The thank-you view lies over the TV, whose picture plays on.
bool FinalTheatre::hushed() const { return state.IsRateUs; }

}  // namespace mq::shows
