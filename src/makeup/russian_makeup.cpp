/*
 * Holds the Russian girl's positions, pictures and rules as constant tables and hands them to the
 * shared scene, which supplies the behaviour. The tables nest: the portrait and the sparkles go
 * into kGirl, the one object that the constructor passes on.
 */
#include "makeup/makeup_scene.h"

namespace mq::makeup {
namespace {

// Points per item are stored at item - 1. Necklace 5 lands at {330.5, 333.04} and then settles at
// {330.5, 338.03}. There is no chosenHair, so the three hairstyles share the Hair point, and their
// backs use the same one to line up.
constexpr PortraitTable kPortrait{
    .bodyImage = "Russian_Makeup_Body.png",
    .eyeWhiteImage = "Russian_Makeup_White_Part.png",
    .body = {476.06, 350.06},
    .layers = {{{
        {340.48, 412.91},  // Hair
        {332.49, 602.6},   // Brows
        {330.5, 571.65},   // Lashes
        {330.5, 557.67},   // Liner
        {329.5, 560.66},   // Shadow
        {331.5, 497.77},   // Blush
        {330.5, 470.81},   // Earrings
        {329.5, 560.66},   // Iris
        {329.5, 454.84},   // Lips
        {328.5, 344.02},   // Necklace
        {324.51, 711.42},  // Headpiece
    }}},
    .closedLashes = {330.5, 559.67},
    .closedShadow = {330.5, 562.66},
    .hairBacks = {Point{340.48, 412.91}, Point{340.48, 412.91}, Point{340.48, 412.91}},
    .necklaces = {{{327.5, 305.08},
                   {329.5, 305.08},
                   {336.49, 276.13},
                   {337.49, 278.13},
                   {330.5, 333.04},
                   {329.5, 335.04},
                   {329.5, 342.02},
                   {328.5, 332.04},
                   {327.5, 325.05},
                   {327.5, 327.05}}},
    .settledNecklaces = NecklacePoints{{{326.5, 305.08},
                                        {326.5, 305.08},
                                        {335.49, 276.13},
                                        {336.49, 277.13},
                                        {330.5, 338.03},
                                        {330.5, 346.02},
                                        {329.5, 345.02},
                                        {328.5, 343.02},
                                        {325.51, 327.05},
                                        {327.5, 335.04}}},
    .headpieces = PointPerItem{{{324.51, 711.42}, {329.51, 711.42}, {329.51, 711.42}}},
};

// The necklace has a single row, so its two sparkles stay put for items 2 to 10. The headpiece
// rows must keep equal lengths, because the same three sparkles move from row to row.
const SparkleTable kSparkles{
    .thirdOnEarringThumbnails = {110.93, 59.55},
    .onHeadpieceThumbnails = {{{47, 137.4}, {47, 137.4}, {63, 128.4}}},
    .onEarrings = {{25.66, 47.51}, {228.33, 51.5}},
    .onNecklace = {{Point{139.92, 125.95}, Point{73.03, 101.99}}},
    .onHeadpiece = {{{228.32, 55}, {118.5, 80.96}, {19.66, 53.01}},
                    {{209.35, 47.01}, {123.49, 90.94}, {39.63, 44.02}},
                    {{172.02, 67.48}, {202.97, 49.51}, {180, 38.53}}},
};

// Must outlive the scene: Portrait keeps a reference to the table it is given. The word becomes
// part of picture names, as in Russian_MUse_1_2_back.png for the back of hairstyle 2.
const GirlTable kGirl{
    .word = "Russian",
    .portrait = kPortrait,
    .hairThumbnails = {{{167.93, 646.63}, {172.92, 489.89}, {172.92, 313.16}}},
    .rules = {.guardsShelf = true},
    .sparkles = kSparkles,
};

}  // namespace

Russian_Makeup::Russian_Makeup() : MakeupScene(kGirl) {}

}  // namespace mq::makeup
