/*
 * Dresses a layer with the dance floor's scenery and starts its endless animations. Tables give
 * the pictures and positions, and small helpers turn a row into a sprite with a repeating action.
 * The glint loops run on the layer itself, while chasers, beams and throbbing speakers run on
 * their own sprites. Stopping the layer's actions would therefore end the glints but not those
 * others. Nothing is handed back to the caller, so the layer's children are the sole hold on the
 * scenery.
 */
#include "party/dance/dance_stage.h"

#include "party/floor_lights.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr int kSpeakerZ = 2;
constexpr int kLightZ = 10;

constexpr std::array<Point, 8> kUpperSparkles{{{266.41, 693.49},
                                               {476.06, 692.49},
                                               {838.46, 652.56},
                                               {186.54, 573.69},
                                               {386.21, 593.66},
                                               {650, 670},
                                               {590, 600},
                                               {760, 560}}};
constexpr std::array<Point, 7> kLowerSparkles{
    {{230, 330}, {350, 430}, {410, 310}, {620, 320}, {640, 450}, {790, 335}, {60, 480}}};

// Paired by index with the right-hand lights: entry i of both sides shares a picture and a beat.
// The two lists must be equally long, and no longer than the four beats of chase.
constexpr Point kLeftChasers[] = {{246, 467}, {258, 471}, {270, 469}, {283, 467}};
constexpr Point kRightChasers[] = {{775, 467}, {772, 475}, {770, 471}, {769, 467}};

struct TopLight {
    int image;
    Point position;
};

constexpr TopLight kTopLights[] = {{1, {139, 589}}, {1, {249, 589}}, {4, {370, 589}}, {3, {507.01, 572.69}},
                                   {2, {612, 590}}, {4, {734, 590}}, {1, {823, 590}}};

constexpr Point kSmallSpotlights[] = {{155.59, 738.42}, {870.41, 744.41}};
constexpr Point kStageSpotlights[] = {{874.41, 465.87}, {147.6, 464.87}, {878.4, 641.58}, {120.65, 650.56}};

constexpr FloorZone kFloor[] = {
    {31, {340, 680}, 200, {340, 730}}, {20, {170, 390}, 213, {170, 390}}, {20, {644, 912}, 237, {644, 912}}};

/// A speaker's cone or a round light. Its scales are x and y.
struct Throbber {
    const char* image;
    Point position;
    // Set once before the loop, which then swings between the next two fields. It may differ from
    // the relaxed scale: the light at {890, 569} starts at -1 and later rests at 1.
    Point start;
    Point swollen;
    Point relaxed;
};

constexpr const char* kWoofer = "Img_Dance_View_Speaker.png";
constexpr const char* kTweeter = "Img_Dance_View_Speaker1.png";
constexpr const char* kRound = "Img_Dance_View_round.png";

// A negative x scale mirrors the picture, so the speakers on the right face the other way from
// those on the left.
constexpr Throbber kThrobbers[] = {
    {kWoofer, {110.66, 400.97}, {1, 1}, {1.1, 1.1}, {1, 1}},
    {kWoofer, {158.58, 404.97}, {1, 1}, {1.1, 1.1}, {1, 1}},
    {kWoofer, {864, 407}, {-1, 1}, {-1.1, 1.05}, {-1, 1}},
    {kWoofer, {912, 401}, {-1, 1}, {-1.1, 1.05}, {-1, 1}},
    {kTweeter, {109, 444}, {1, 1}, {1.1, 1.1}, {1, 1}},
    {kTweeter, {156, 450}, {1, 1}, {1.1, 1.1}, {1, 1}},
    {kTweeter, {867, 448}, {-1, 1}, {-1.1, 1.05}, {-1, 1}},
    {kTweeter, {913, 444}, {-1, 1}, {-1.1, 1.05}, {-1, 1}},
    {kRound, {132, 619}, {0.65, 0.65}, {0.75, 0.75}, {0.65, 0.65}},
    {kRound, {132, 595}, {0.65, 0.65}, {0.75, 0.75}, {0.65, 0.65}},
    {kRound, {130, 568}, {1, 1}, {1.1, 1.1}, {1, 1}},
    {kRound, {888, 619}, {0.65, 0.65}, {-0.75, 0.75}, {-0.65, 0.65}},
    {kRound, {888, 594}, {0.65, 0.65}, {-0.75, 0.75}, {-0.65, 0.65}},
    {kRound, {890, 569}, {-1, -1}, {1.1, 1.1}, {1, 1}},
};

void addSparkles(Node* layer, std::span<const Point> positions, float interval) {
    // Plays once without looping, so a sparkle rests until it is picked again.
    const auto glint = [](Skeleton* sparkle) { sparkle->setAnimation(1, "gliter_1", false); };
    std::vector<Skeleton*> sparkles;
    for (const Point position : positions) {
        sparkles.push_back(layer->addAt<Skeleton>(kLightZ, "Gliter", position));
        glint(sparkles.back());
    }
    // The lambda keeps its own copy of the list, because the local one is gone when the loop runs.
    // The positions must not be empty, as a sparkle is picked from them at random.
    layer->run(forever(wait(interval), call([=] { glint(random::pick(sparkles)); })));
}

/// Lights that take turns: this one shows on its beat of every four.
void chase(Node* light, int beat) {
    std::vector<Action> bar;
    // The wait comes before the change, so every light shows for the first 0.2 seconds. The light
    // of beat 1 then goes out, shows at 0.4, goes out at 0.6 and repeats after 0.8.
    for (int each = 0; each < 4; ++each) bar.push_back(sequence(wait(0.2f), each == beat ? show() : hide()));
    light->run(forever(sequence(std::move(bar))));
}

void addChasers(Node* layer) {
    for (int i = 0; i < std::ssize(kLeftChasers); ++i) {
        const std::string image = getFormatedString("Dance_Light_0%d.png", i + 1);
        Sprite* left = createSprite(layer, image, kLeftChasers[i], kLightZ);
        left->setFlippedX(i != 2);
        chase(left, i);
        chase(createSprite(layer, image, kRightChasers[i], kLightZ), i);
    }
    constexpr int kLast = std::ssize(kTopLights) - 1;
    for (int i = 0; i <= kLast; ++i) {
        const std::string image = getFormatedString("Dance_View_Top_Light_%d.png", kTopLights[i].image);
        // Lights run from both ends towards the middle: the seven take beats 0, 1, 2, 3, 2, 1, 0.
        // With nine lights the middle one would get beat 4, which never comes, and would stay
        // dark.
        chase(createSprite(layer, image, kTopLights[i].position, kLightZ), std::min(i, kLast - i));
    }
}

void addBeam(Sprite* head, const char* image, Point anchor) {
    Sprite* beam = createSprite(head, image, head->middle());
    beam->setAnchor(anchor);
    // The wait is drawn once per beam, not once per swing. Each beam so keeps a fixed period
    // between 3.1 and 3.2 seconds, and the beams slowly drift out of step.
    beam->run(forever(wait(random::between(0.1f, 0.2f)), rotateTo(1.5f, -20), rotateTo(1.5f, 20)));
}

void addSpotlights(Node* layer) {
    for (const Point position : kSmallSpotlights) {
        Sprite* head = createSprite(layer, "Dance_Top_small_Back.png", position, kLightZ);
        addBeam(head, "Dance_Top_small_Light.png", {0.5f, 1});
        createSprite(head, "Dance_Top_small_Front.png", {1.84, 11.61});
    }
    for (const Point position : kStageSpotlights) {
        Sprite* head = createSprite(layer, "Dance_Danceing_Light3.png", position, kLightZ);
        // Lamps left of the centre are mirrored. The beam is a child of the lamp, so its direction
        // and swing are mirrored with it.
        if (position.x < kCentre.x) head->setScaleX(-1);
        addBeam(head, "Dance_Danceing_Light1.png", {1, 0});
        createSprite(head, "Dance_Danceing_Light2.png", head->middle());
    }
}

void addThrobber(Node* layer, const Throbber& row) {
    Sprite* sprite = createSprite(layer, row.image, row.position, kSpeakerZ);
    // Must come before the loop starts, since the first scaleTo sets out from the scale in force.
    sprite->setScale(row.start.x, row.start.y);
    sprite->run(forever(scaleTo(0.5f, row.swollen.x, row.swollen.y), scaleTo(0.5f, row.relaxed.x, row.relaxed.y)));
}

}  // namespace

void addDanceStage(Node* layer) {
    createSprite(layer, "Img_Dance_mic.png", {694.7, 505.8}, kLightZ);
    createSprite(layer, "Img_Dance_mic.png", {319.32, 509.79}, kLightZ)->setFlippedX(true);
    // Drawn once and shared, so the upper and lower sparkles glint at the same pace, though each
    // group picks its own sparkle.
    const float glintInterval = random::between(0.2f, 0.3f);
    addSparkles(layer, kUpperSparkles, glintInterval);
    addSparkles(layer, kLowerSparkles, glintInterval);
    addChasers(layer);
    addSpotlights(layer);
    addFloorLights(layer, kFloor, kLightZ);
    for (const Throbber& row : kThrobbers) addThrobber(layer, row);
}

}  // namespace mq::party
