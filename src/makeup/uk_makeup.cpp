/*
 * Holds the UK girl's positions, pictures and rules as constant tables and hands them to the
 * shared scene, which supplies the behaviour.
 */
#include "makeup/makeup_scene.h"

namespace mq::makeup {
namespace {

// Without settledNecklaces a necklace rests where it lands: number 3 stays at {314.49, 230.72}.
// Without headpieces or chosenHair, those layers keep their one point for every item. Only
// hairstyle 2 has a back, so no back shows with styles 1 and 3.
constexpr PortraitTable kPortrait{
    .bodyImage = "UK_Makeup_Body.png",
    .eyeWhiteImage = "UK_Makeup_White_Part.png",
    .body = {524.98, 368.03},
    .layers = {{{
        {308.5, 281.64},   // Hair
        {315.49, 578.15},  // Brows
        {311.49, 536.22},  // Lashes
        {311.49, 528.23},  // Liner
        {310.49, 534.22},  // Shadow
        {310.49, 443.37},  // Blush
        {314.49, 406.43},  // Earrings
        {310.49, 527.23},  // Iris
        {311.49, 416.42},  // Lips
        {305.5, 277.64},   // Necklace
        {324.47, 659.02},  // Headpiece
    }}},
    .closedLashes = {312.49, 519.25},
    .closedShadow = {309.49, 537.22},
    .hairBacks = {std::nullopt, Point{308.5, 281.64}, std::nullopt},
    .necklaces = {{{305.5, 260.67},
                   {304.5, 259.67},
                   {314.49, 230.72},
                   {315.49, 232.72},
                   {307.5, 285.63},
                   {309.49, 288.63},
                   {308.5, 299.61},
                   {307.5, 297.61},
                   {303.5, 277.64},
                   {305.5, 285.63}}},
};

// The single necklace row keeps its two sparkles still for all ten necklaces, while the headpiece
// sparkles move between three rows of equal length.
const SparkleTable kSparkles{
    .onHeadpieceThumbnails = {{{48.99, 115.44}, {55.99, 133.41}, {50, 110.43}}},
    .onEarrings = {{32.19, 83.52}, {267.81, 77.53}},
    .onNecklace = {{Point{181.88, 100.01}, Point{62.08, 74.06}}},
    .onHeadpiece = {{{276.83, 48.57}, {163.02, 57.55}, {27.24, 79.52}},
                    {{274.84, 116.46}, {302.79, 87.5}, {323.76, 51.56}},
                    {{99.13, 111.46}, {267.85, 56.55}, {214.93, 56.55}}},
};

// Lives as long as the program, which the scene needs, because the portrait refers to this table
// instead of copying it.
const GirlTable kGirl{
    .word = "UK",
    .portrait = kPortrait,
    .hairThumbnails = {{{169.93, 641.65}, {172.92, 469.89}, {171.92, 323.19}}},
    .rules = {.previousPageSound = TapSound, .requests = 2},
    .sparkles = kSparkles,
};

}  // namespace

UK_Makeup::UK_Makeup() : MakeupScene(kGirl) {}

}  // namespace mq::makeup
