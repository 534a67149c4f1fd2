/*
 * Fills a layer with the lights of the room and gives each moving one an endless action, so that
 * nothing here has to be kept or updated afterwards. The tables hold places and timings, and one
 * helper per kind of light turns a table entry into sprites. `addPartyLights` calls the helpers in
 * turn. Lights of a kind get different periods, start angles or random pauses, which keeps many of
 * them out of step with each other.
 */
#include "party/room/party_lights.h"

#include "party/floor_lights.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

struct Turn {
    float seconds;
    float degrees;
};

struct SpotlightRow {
    std::vector<Point> positions;
    float rotation;
    // Turns are relative, so a cycle that does not add up to full circles starts the next one at
    // another angle. The first row's adds up to 630 degrees in 39 s: a light ends 270 degrees
    // further on, and is back at its first angle after four cycles.
    std::vector<Turn> cycle;
};

// clang-format off
const SpotlightRow kSpotlights[] = {
    {{{220, 438}, {219, 474}, {218, 515}, {219, 554}}, 0,
     {{6, 360}, {3, 90}, {3, -90}, {3, 70}, {3, -70}, {6, 180}, {3, 90}, {3, -90}, {3, 70}, {3, -70}, {3, 90}}},
    {{{347, 623}, {378, 623}, {411, 624}, {441, 624}, {473, 623}, {505, 623}, {535, 623}, {569, 623},
      {598, 623}, {630, 622}, {659, 623}, {689, 623}, {723, 623}, {752, 623}, {783, 623}}, 0,
     {{6, 180}, {3, 90}, {3, -90}, {3, 70}, {3, -70}, {3, 90}, {3, -90}, {3, 70}, {3, -70}, {6, 360}}},
    {{{903, 439}, {904, 473}, {905, 516}, {904, 555}}, 180,
     {{6, 360}, {3, 90}, {3, -90}, {3, 70}, {3, -70}, {3, 180}, {3, 90}, {3, -90}, {3, 70}, {3, -70}, {3, 90}}},
};
// clang-format on

struct StageLamp {
    std::array<Point, 3> pieces;  ///< The second is the beam.
    bool flipped;
    float swingSeconds;
};

constexpr StageLamp kStageLamps[] = {
    {{{{854, 251}, {864, 252}, {862, 250}}}, false, 0.7f},
    {{{{272, 252}, {263, 252}, {267, 251}}}, true, 0.7f},
    {{{{362, 329}, {351, 331}, {355, 329}}}, true, 0.9f},
    {{{{776, 330}, {787, 330}, {783, 329}}}, false, 1.1f},
};

struct FoxLight {
    Point position;
    bool flipped;
    float swingSeconds;
};

constexpr FoxLight kFoxLights[] = {
    {{899, 614}, false, 1}, {{855, 616}, false, 1.5f}, {{239, 613}, true, 1}, {{281, 616}, true, 1.5f}};

constexpr Point kCeilingLamps[] = {{203, 699}, {251, 682}, {304, 671}, {364, 662}, {434, 655}, {522, 653},
                                   {598, 652}, {685, 654}, {757, 663}, {816, 670}, {870, 682}, {916, 699}};

constexpr FloorZone kFloor[] = {
    {31, {340, 680}, 200, {340, 680}}, {20, {170, 340}, 213, {170, 340}}, {20, {680, 860}, 237, {644, 912}}};

struct Bulb {
    Point lamp;
    Point beam;
};

constexpr Bulb kLeftChain[] = {
    {{31, 731}, {15, 569}}, {{93, 705}, {80, 546}}, {{149, 678}, {129, 525}}, {{198, 656}, {180, 501}}};
constexpr Bulb kRightChain[] = {{{944, 666}, {951, 506}}, {{993, 687}, {1000, 531}}, {{1035, 704}, {1043, 525}}};

constexpr Point kSparkles[] = {{405, 294}, {386, 401}, {372, 483}, {560, 484}, {742, 484}, {724, 368},
                               {710, 292}, {648, 428}, {622, 450}, {587, 414}, {526, 356}, {518, 413},
                               {454, 429}, {454, 380}, {522, 344}, {583, 344}};

// `frames` must hold at least one name, since `front` on an empty vector is undefined.
Sprite* addFlickering(Node* layer, const std::vector<std::string>& frames, Point position) {
    Sprite* light = createSprite(layer, frames.front(), position);
    light->run(frameLoop(frames, 0.08f));
    return light;
}

void addWallLights(Node* layer) {
    const auto frames = numbered("PV_WallLightEffect%d.png", 0, 30, 2);
    Sprite* right = addFlickering(layer, frames, {1087, 484});
    right->setScaleY(0.7f);
    right->setFlippedX(true);
    right->setFlippedY(true);
    addFlickering(layer, frames, {-37, 433});
}

void addSpotlights(Node* layer, const SpotlightRow& row) {
    for (const Point position : row.positions) {
        Sprite* light = createSprite(layer, "PV_StageSpotLight.png", position);
        // Puts the pivot near a corner of the image, so that the light sweeps round that point
        // instead of spinning about its middle.
        light->setAnchor({0.93f, 0.92f});
        light->setRotation(row.rotation);
        std::vector<Action> turns;
        for (const Turn& turn : row.cycle) turns.push_back(rotateBy(turn.seconds, turn.degrees));
        light->run(forever(sequence(std::move(turns))));
    }
}

void addStageLamp(Node* layer, const StageLamp& lamp) {
    // The index picks the image as well as the position, so the order of `pieces` matters. The
    // pieces at 0 and 2 stay still.
    for (int i = 0; i < std::ssize(lamp.pieces); ++i) {
        Sprite* piece = createSprite(layer, getFormatedString("PV_Light0_%d.png", i), lamp.pieces[i]);
        piece->setFlippedX(lamp.flipped);
        if (i != 1) continue;
        // The pivot changes sides together with the mirrored image, so that a flipped beam swings
        // from the matching corner.
        piece->setAnchor({lamp.flipped ? 0 : 1, 0});
        piece->run(swingBetween(10, -10, lamp.swingSeconds));
    }
}

void addFoxLight(Node* layer, const FoxLight& fox) {
    Sprite* light = createSprite(layer, "PV_FoxLight.png", fox.position);
    light->setFlippedX(fox.flipped);
    light->setAnchor({fox.flipped ? 0.05f : 0.98f, 0.95f});
    light->run(swingBetween(20, -20, fox.swingSeconds));
}

// Lamp n waits n tenths of a second, lights for 0.1 s and rests for 0.1 s. In the first pass the
// light therefore runs along the row, each lamp going out as the next comes on. After that they
// drift apart, because the periods differ: 0.3 s for the first lamp, 1.4 s for the twelfth.
void addCeilingLamps(Node* layer) {
    int count = 0;
    for (const Point position : kCeilingLamps) {
        createSprite(layer, "PV_CeilingLight.png", position)
            ->run(forever(hide(), wait(++count * 0.1f), show(), wait(0.1f), hide(), wait(0.1f)));
    }
}

// The lit time grows along the chain, so the order of the bulbs matters: the first stays lit for
// 0.3 to 0.5 s, the fourth for 1.2 to 2 s.
void addChain(Node* layer, std::span<const Bulb> chain) {
    int count = 0;
    for (const Bulb& bulb : chain) {
        const float litFor = ++count * random::between(0.3f, 0.5f);
        const auto lit = [=] { return forever(show(), wait(litFor), hide(), wait(0.2f)); };
        createSprite(layer, "PV_CeilingLight3_1.png", bulb.lamp)->run(lit());
        // Takes the opposite turns to the lamp and beam, with the same `litFor`. A separate random
        // draw here would let the two images get out of step.
        createSprite(layer, "PV_CeilingLight3_0.png", bulb.lamp)
            ->run(forever(hide(), wait(litFor), show(), wait(0.2f)));
        createSprite(layer, "PV_CeilingLight3_2.png", bulb.beam)->run(lit());
    }
}

void addSparkle(Node* layer, Point position) {
    auto* sparkle = layer->add<Skeleton>("Gliter", position);
    // The random part is drawn once, when the action is built. Each sparkle so keeps a pause of
    // its own, between 3.3 and 4.5 s, for all its rounds.
    sparkle->run(forever(wait(3 + random::between(0.3f, 1.5f)), AddAnimation::create(sparkle, "gliter_1", false)));
}

}  // namespace

void addPartyLights(Node* layer) {
    addWallLights(layer);
    for (const SpotlightRow& row : kSpotlights) addSpotlights(layer, row);
    for (const StageLamp& lamp : kStageLamps) addStageLamp(layer, lamp);
    for (const FoxLight& fox : kFoxLights) addFoxLight(layer, fox);
    addCeilingLamps(layer);
    addFloorLights(layer, kFloor, 0);
    addFlickering(layer, numbered("BackgroundFrame%d.png", 1, 3), {560, 431})->setScale(0.62f, 0.6f);
    addChain(layer, kLeftChain);
    addChain(layer, kRightChain);
    for (const Point position : kSparkles) addSparkle(layer, position);
    for (const Point position : {Point{373, 314}, Point{756, 314}}) createSprite(layer, "PV_Light_02.png", position);
}

}  // namespace mq::party
