/*
 * Describes the African girl as data and hands it to the shared makeup scene through the
 * constructor. The girl table copies the portrait and sparkle tables, so it has to be defined
 * after them. The item shelf keeps a reference to the girl table, which therefore lives at
 * namespace scope and outlasts the scene.
 */
#include "makeup/makeup_scene.h"

namespace mq::makeup {
namespace {

// Entries follow the item numbers, which start at 1. The third necklace, for example, is put on at
// (315.48, 242.15) and settles at (313, 242). All three hair styles have a picture behind the
// body.
constexpr PortraitTable kPortrait{
    .bodyImage = "African_Makeup_body.png",
    .eyeWhiteImage = "African_Makeup_white_part_eyes.png",
    .body = {503.02, 336.08},
    .layers = {{{
        {342.44, 345.98},  // Hair
        {306.5, 563.62},   // Brows
        {306.5, 534.67},   // Lashes
        {307.5, 526.68},   // Liner
        {307.5, 528.68},   // Shadow
        {307.5, 451.81},   // Blush
        {309.49, 433.84},  // Earrings
        {307.5, 525.69},   // Iris
        {308.5, 422.85},   // Lips
        {307.5, 272.1},    // Necklace
        {306.5, 694.41},   // Headpiece
    }}},
    .closedLashes = {309.49, 519.7},
    .closedShadow = {310.49, 527.68},
    .hairBacks = {Point{312.49, 446.82}, Point{339.45, 346.98}, Point{312.49, 446.82}},
    .hairBurst = Point{494.03, 437.91},
    .necklaces = {{{306.5, 269.11},
                   {308.5, 272.1},
                   {315.48, 242.15},
                   {319.48, 246.15},
                   {309.49, 293.07},
                   {309.49, 297.06},
                   {309.49, 297.06},
                   {309.49, 297.06},
                   {305.5, 286.08},
                   {308.5, 280.09}}},
    .settledNecklaces = NecklacePoints{{{307.5, 272.1},
                                        {307.5, 272.1},
                                        {313, 242},
                                        {307, 241},
                                        {310, 296},
                                        {310, 285},
                                        {309, 305},
                                        {309, 296},
                                        {306, 283},
                                        {307, 282}}},
};

// The vectors allocate memory, so this table is const and not constexpr. Necklaces have points for
// items 1 to 3 and headpieces for item 1; the later items leave the sparkles where they were.
const SparkleTable kSparkles{
    .onHeadpieceThumbnails = {{{47, 137.4}, {47, 137.4}, {47, 137.4}}},
    .onEarrings = {{24.66, 67.98}, {212.35, 70.97}},
    .onNecklace = {{{156.41, 122.45}, {64.56, 62.55}},
                   {{134.44, 54.56}, {63.56, 62.55}},
                   {{126.46, 67.54}, {58.57, 90.5}}},
    .onHeadpiece = {{{127.51, 75.97}, {63.61, 49.01}, {210.37, 45.02}}},
    .subdued = false,
};

// Category and item taps share one busy lock here, while the next-page arrow turns at once, even
// when the lock is held.
const GirlTable kGirl{
    .word = "African",
    .portrait = kPortrait,
    .hairThumbnails = {{{167.93, 629.63}, {172.92, 489.89}, {172.92, 330.16}}},
    .rules = {.categoryLocks = true,
              .itemLocks = true,
              .nextPageLocks = false,
              .pagesBounceIn = true,
              .starOrigin = StarOrigin::OnTheGirl},
    .sparkles = kSparkles,
};

}  // namespace

African_Makeup::African_Makeup() : MakeupScene(kGirl) {}

}  // namespace mq::makeup
