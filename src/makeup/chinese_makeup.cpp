/*
 * Describes the Chinese girl as data for the shared makeup scene, which gets the table through the
 * constructor. The girl table is built from the two tables above it and must follow them, and it
 * stays in place for as long as the shelf refers to it.
 */
#include "makeup/makeup_scene.h"

namespace mq::makeup {
namespace {

// The first chosen-hair point equals the hair layer's own, so choosing style 1 keeps that
// position, while styles 2 and 3 shift by a unit or two.
constexpr PortraitTable kPortrait{
    .bodyImage = "Chinese_Makeup_Body.png",
    .eyeWhiteImage = "Chinese_Makeup_White_Part.png",
    .body = {502.02, 315.11},
    .layers = {{{
        {289.51, 367.51},  // Hair
        {303.49, 589.15},  // Brows
        {299.49, 552.2},   // Lashes
        {299.49, 560.19},  // Liner
        {302.49, 565.18},  // Shadow
        {300.49, 491.3},   // Blush
        {300.49, 468.33},  // Earrings
        {299.49, 551.2},   // Iris
        {299.49, 434.39},  // Lips
        {304.49, 252.69},  // Necklace
        {288.52, 709.94},  // Headpiece
    }}},
    .closedLashes = {298.49, 548.2},
    .closedShadow = {298.49, 566.17},
    .chosenHair = PointPerItem{{{289.51, 367.51}, {287.51, 369.5}, {288.51, 368.5}}},
    .necklaces = {{{295.5, 287.64},
                   {297.5, 288.64},
                   {302.49, 260.68},
                   {304.49, 263.68},
                   {298.5, 316.59},
                   {298.5, 320.58},
                   {297.5, 333.56},
                   {297.5, 323.58},
                   {294.5, 309.6},
                   {295.5, 315.59}}},
};

// Only the first necklace has points, so necklaces 2 to 10 leave the sparkles where they are. Each
// headpiece has its own three.
const SparkleTable kSparkles{
    .onHeadpieceThumbnails = {{{23.53, 150.9}, {47, 137.4}, {69.46, 121.93}}},
    .onEarrings = {{25.68, 47.5}, {249.32, 48.5}},
    .onNecklace = {{Point{111.5, 150.5}, Point{56.59, 179.45}}},
    .onHeadpiece = {{{101.59, 145.93}, {204.43, 139.94}, {282.3, 68.06}},
                    {{63.66, 110.99}, {204.43, 101.01}, {269.32, 137.94}},
                    {{270.32, 96.01}, {295.28, 69.06}, {295.28, 16.15}}},
    .subdued = false,
};

// Item taps skip the busy lock, but category taps and, by default, both page arrows wait for it.
const GirlTable kGirl{
    .word = "Chinese",
    .portrait = kPortrait,
    .hairThumbnails = {{{167.93, 634.65}, {166.93, 478.9}, {167.93, 324.16}}},
    .rules = {.categoryLocks = true, .starOrigin = StarOrigin::OnTheGirl},
    .sparkles = kSparkles,
};

}  // namespace

Chinese_Makeup::Chinese_Makeup() : MakeupScene(kGirl) {}

}  // namespace mq::makeup
