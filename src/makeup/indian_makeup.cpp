/*
 * Describes the Indian girl as data for the shared makeup scene, which gets the table through the
 * constructor. The girl table copies the two tables above it, so their order matters.
 */
#include "makeup/makeup_scene.h"

namespace mq::makeup {
namespace {

// No settling points are given, so a necklace stays where it is put on.
constexpr PortraitTable kPortrait{
    .bodyImage = "Indian_Makeup_body.png",
    .eyeWhiteImage = "Indian_Makeup_white_part_eyes.png",
    .body = {502.02, 315.11},
    .layers = {{{
        {297.5, 315.05},   // Hair
        {299.49, 545.67},  // Brows
        {303.49, 501.74},  // Lashes
        {302.49, 495.75},  // Liner
        {301.49, 495.75},  // Shadow
        {299.49, 426.86},  // Blush
        {297.5, 397.91},   // Earrings
        {301.49, 490.76},  // Iris
        {301.49, 393.92},  // Lips
        {299.49, 264.13},  // Necklace
        {299.49, 625.54},  // Headpiece
    }}},
    .closedLashes = {301.49, 490.76},
    .closedShadow = {302.49, 492.75},
    .necklaces = {{{294.5, 233.18},
                   {296.5, 233.18},
                   {305.48, 205.23},
                   {305.48, 206.23},
                   {300.49, 257.14},
                   {298.5, 267.13},
                   {296.5, 280.1},
                   {297.5, 268.12},
                   {295.5, 261.14},
                   {296.5, 259.14}}},
};

// With subdued left at its default, the first earring sparkle and both necklace sparkles stay
// hidden, though their points are filled in.
const SparkleTable kSparkles{
    .onHeadpieceThumbnails = {{{71.95, 109.45}, {69.96, 115.44}, {63.97, 116.42}}},
    .onEarrings = {{19.71, 48.03}, {246.34, 48.03}},
    .onNecklace = {{Point{156.9, 137.95}, Point{24.12, 126.97}}},
    .onHeadpiece = {{{266.33, 74.96}, {290.29, 39.02}, {263.34, 50.01}},
                    {{41.7, 49.01}, {30.72, 75.96}, {15.74, 96.93}},
                    {{284.3, 71.97}, {302.27, 14.06}, {293.29, 44.02}}},
};

// Leaving out the rules takes every default: category and item taps ignore the busy lock, both
// page arrows wait for it, new pages appear without a bounce, and stars start through both
// transforms.
const GirlTable kGirl{
    .word = "Indian",
    .portrait = kPortrait,
    .hairThumbnails = {{{167.93, 626.63}, {172.92, 489.89}, {172.92, 333.16}}},
    .sparkles = kSparkles,
};

}  // namespace

Indian_Makeup::Indian_Makeup() : MakeupScene(kGirl) {}

}  // namespace mq::makeup
