/*
 * Builds the house from sprites and runs its doors, lights and camera moves as actions on them.
 * The protected builders fill in the background, the doorway and the doors, which the public
 * methods then use without a check, so a derived theatre has to build them first. Zooming scales
 * the whole layer, and with it everything that stands in it.
 */
#include "shows/ramp/theatre.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr Point kTopMiddle{0.5f, 1};
constexpr int kDoorZ = 1;
constexpr float kDoorSeconds = 1.5f;
constexpr int kSparkleZ = 10;
constexpr int kCameraFlashZ = 15;
constexpr int kFlashLightZ = 20;
constexpr Rect kFlashLightArea{{241.45, 126.42}, {564.07f, 640.95f}};

void glint(Skeleton* sparkle) { sparkle->setAnimation(1, "gliter_1", false); }

}  // namespace

// The span does not own the spots, so the array behind it has to outlive the theatre.
Theatre::Theatre(std::span<const Point> flashSpots) : flashSpots_(flashSpots) { setAnchor(kTopMiddle); }

// Building ----------------------------------------------------------------------------------------------------------

void Theatre::addBackground(const char* file, int zOrder) {
    background_ = createSprite(this, file, kCentre, zOrder);
    // The wait changes nothing on screen: it is what `locked` looks for. Any later action on the
    // background would lock the scene again for as long as it ran.
    background_->run(wait(1));
}

void Theatre::addDoorway(Point spotlight, Point pool) {
    spotlight_ = createSprite(this, "J_R_W_Stage_Front.png", spotlight, kDoorZ);
    pool_ = createSprite(this, "J_R_W_Back_white_round.png", pool, kBackstageZ);
}

void Theatre::addDoors(const char* leftFile, Point left, const char* rightFile, Point right) {
    // Each leaf keeps its shut position and its direction, so that slides are measured from there
    // and not from where it happens to be.
    doors_ = {Door{createSprite(this, leftFile, left, kDoorZ), left, -1},
              Door{createSprite(this, rightFile, right, kDoorZ), right, 1}};
}

std::vector<Sprite*> Theatre::addLightStands(std::span<const LightStand> stands, int zOrder) {
    std::vector<Sprite*> feet;
    std::vector<Sprite*> heads;
    for (const LightStand& stand : stands) {
        // The head is a child of the foot, so a flipped stand mirrors its head and the sweep of
        // its beam as well.
        Sprite* foot = feet.emplace_back(addLight("Junior_Light_Stand_1.png", stand.position, zOrder, stand.flipped));
        heads.push_back(createSprite(foot, "Junior_Light_Stand_UP_Part_1.png", {9.83, 11.61}));
        heads.back()->setAnchor({1, 0});
        createSprite(foot, "Junior_Light_Stand_2.png", foot->middle());
    }
    swingAlternately(heads);
    return feet;
}

void Theatre::addSparkles(std::span<const Point> positions, int replayed, float interval) {
    std::vector<Skeleton*> sparkles;
    for (const Point position : positions) glint(sparkles.emplace_back(addAt<Skeleton>(kSparkleZ, "Gliter", position)));
    // `replayed` has to lie between 1 and the number of positions: a larger value would fill the
    // list up with null pointers, and 0 would leave nothing to pick from.
    sparkles.resize(replayed);
    run(forever(wait(interval), call([sparkles] { glint(random::pick(sparkles)); })));
}

Sprite* Theatre::addLight(const char* file, Point position, int zOrder, bool flipped, Point anchor) {
    Sprite* light = createSprite(this, file, position, zOrder);
    light->setAnchor(anchor);
    if (flipped) light->setScaleX(-1);
    return light;
}

void Theatre::swing(Node* light, float seconds, float first, float second) {
    // The pause is drawn once, when the action is built, and not every round. With 1.5 seconds a
    // turn, a round lasts 3.1 to 3.2 seconds, so lights slowly drift out of step.
    light->run(forever(wait(random::between(0.1f, 0.2f)), rotateTo(seconds, first), rotateTo(seconds, second)));
}

void Theatre::swingAlternately(std::span<Sprite* const> lights) {
    float angle = -20;
    for (Sprite* light : lights) {
        swing(light, 1.5f, angle, -angle);
        angle = -angle;
    }
}

// The doorway -------------------------------------------------------------------------------------------------------

void Theatre::slideDoors(std::initializer_list<float> gaps) {
    for (const Door& door : doors_) {
        std::vector<Action> slides;
        // A gap of 500 takes the left leaf to 500 left of its shut position and the right leaf as
        // far to the right; 0 shuts them. Every slide lasts 1.5 seconds, however far the leaf has
        // to go.
        for (const float gap : gaps) slides.push_back(moveTo(kDoorSeconds, door.shut + Point{door.outward * gap, 0}));
        // Without this, an unfinished slide would go on pulling the leaf against the new one.
        door.leaf->stopActions();
        door.leaf->run(sequence(std::move(slides)));
    }
}

void Theatre::clearDoorway() {
    spotlight_->setScale(0);
    pool_->setScale(0);
}

Particles* Theatre::addSteam() {
    auto* steam = addAt<Particles>(background_->zOrder(), "Stame_Partical_2.plist", Point{492.03, 452.97});
    steam->setGrouped(true);
    steam->stop();
    return steam;
}

// The photographers -------------------------------------------------------------------------------------------------

void Theatre::flashCamera() {
    Sprite* flash = createSprite(this, "flash_Light.png", random::pick(flashSpots_), kCameraFlashZ);
    flash->run(sequence(wait(random::between(0.2f, 0.3f)), scaleTo(0.2f, 1.1f), call([this] { clickCamera(); }),
                        wait(0.2f), removeSelf()));
}

void Theatre::startFlashLights(const Node* walker) {
    addOverhead();
    std::array<Sprite*, 2> lights{};
    for (Sprite*& light : lights) {
        light = createSprite(this, "New_Flash_light.png", {284, 301}, kFlashLightZ);
        light->setScale(0);
        light->setOpacity(100);
    }
    const auto fire = [this, lights, walker] {
        // The z-order is read at every firing, so the lights stay in front when the walker's
        // changes. The pointer is kept for the whole loop, so she has to live as long as it runs.
        for (Sprite* light : lights) fireFlashLight(light, walker->zOrder() + 2, light == lights.front());
    };
    // The wait of whole seconds is drawn once and then kept. A round lasts at least 1.2 seconds
    // and a flash at most 0.32, so both lights have shrunk to nothing before they are moved again.
    run(forever(wait(static_cast<float>(random::below(3) + 1)), call(fire), wait(0.2f)));
}

void Theatre::fireFlashLight(Sprite* light, int zOrder, bool canBeHushed) {
    const auto click = [this, canBeHushed] {
        if (canBeHushed && hushed()) return;
        if (random::below(2) == 1) audio::playEffect("camera click_2.mp3");
    };
    light->setPosition({random::between(kFlashLightArea.left(), kFlashLightArea.right()),
                        random::between(kFlashLightArea.bottom(), kFlashLightArea.top())});
    light->run(
        sequence(wait(random::between(0.1f, 0.12f)), scaleTo(0.1f, 1.1f), call(click), wait(0.1f), scaleTo(0, 0)));
    light->setZOrder(zOrder);
}

// The camera --------------------------------------------------------------------------------------------------------

void Theatre::zoom(float first, float second, unsigned times) {
    // `zoom` and `throb` share the layer's anchor and scale, so each sets its own anchor first and
    // ends at scale 1. Run at the same time, they would fight over both.
    setAnchor(kTopMiddle);
    const float seconds = random::between(1, 2);
    const float rest = random::between(0.5f, 0.8f);
    // The times are drawn once for all rounds. With 1.5 seconds a move and a rest of 0.6, a round
    // takes 3 x 1.5 + 2 x 0.6 = 5.7 seconds.
    run(repeat(times, sequence(scaleTo(seconds, first), scaleTo(seconds, second), wait(rest), scaleTo(seconds, 1),
                               wait(rest))));
}

void Theatre::throb(float delay, const std::array<float, 3>& peaks) {
    setAnchor({0.5f, 0.5f});
    std::vector<Action> steps{wait(delay)};
    // Each peak takes a second, half up and half down, so a delay of 0.5 makes 3.5 seconds in all.
    for (const float peak : peaks) steps.push_back(sequence(scaleTo(0.5f, peak), scaleTo(0.5f, 1)));
    run(sequence(std::move(steps)));
}

}  // namespace mq::shows
