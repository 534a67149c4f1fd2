/*
 * Holds the tables of sparkle positions and hands them out by reference. Accessory tables are
 * nested as category, item and points, and both outer levels are found by index, so a row cannot
 * be moved or left out on its own. A thumbnail's list decides how many sparkles the thumbnail
 * gets. The lists for the pictures on the girl only move sparkles that already exist: the first
 * point goes to the first sparkle, and so on.
 */
#include "dressup/sparkle_points.h"

#include "shell/toolkit/girls.h"

namespace mq::dressup {
namespace {

// Patterns that many thumbnails share.
const Points kOnCrest{Point{75, 72}};
// Each thumbnail that uses this pattern gets two sparkles of its own; only the positions are
// shared.
const Points kOnEarrings{{48, 52}, {102, 48}};
// Begins with the two points of the shorter pattern and adds two, so a correction to those belongs
// in both lists.
const Points kOnLongEarrings{{48, 52}, {102, 48}, {52, 28}, {98, 74}};
const Points kOnPendant{Point{75, 46}};
const Points kOnChain{{58, 62}, {80, 44}};
// The two points of the chain and a third one further right and higher up.
const Points kOnCollar{{58, 62}, {80, 44}, {94, 68}};
const Points kOnBracelet{{52, 46}, {96, 36}};
const Points kOnToes{{52, 24}, {98, 28}};
// Repeats the points of `kOnToes` and adds two higher up, which makes four sparkles for each
// thumbnail.
const Points kOnToesAndStraps{{52, 24}, {98, 28}, {58, 66}, {92, 62}};

// clang-format off
const GirlSparkles kAfrican{
    .onOwnOutfit = {{233, 502}, {220, 477}, {214, 501}, {253, 391}, {177, 299}, {225, 243}, {314, 55}, {204, 46},
                    {152, 56}, {297, 21}, {197, 411}},
    .onThumbnails = {{
        {{{Point{45, 95}}, {Point{48, 93}}, {Point{45, 91}}}},
        {{kOnEarrings, kOnLongEarrings, kOnLongEarrings}},
        {{kOnChain, kOnChain, kOnChain}},
        {{kOnBracelet, kOnBracelet, kOnBracelet}},
        {{{{75, 19}, {63, -16}, {133, 12}, {146, -7}}, kOnToesAndStraps, kOnToesAndStraps}},
    }},
    .onAccessories = {{
        {{{Point{28, 4}}, {Point{27, 4}}, {Point{29, 4}}}},
        {{{{7, -10}, {52, -6}}, {{7, -12}, {53, -6}}, {{13, -10}, {3, -13}}}},
        {{{Point{26, -14}}, {Point{27, -17}}, {Point{28, -11}}}},
        {{{Point{19, -3}}, {Point{23, 2}}, {Point{23, 1}}}},
        {{{{36, 3}, {5, 4}, {22, -2}}, {{9, 29}, {34, 13}, {22, -1}}, {{21, -9}, {34, 49}}}},
    }},
};

// Her own outfit has 20 points, so 5 of the 25 sparkles on the dress picture are parked while she
// wears it. The empty braces under `.onAccessories` give three empty lists: items 1 to 3 of the
// second accessory category park all their sparkles on the girl.
const GirlSparkles kChinese{
    .onOwnOutfit = {{206, 447}, {230, 433}, {215, 420}, {241, 406}, {224, 392}, {202, 378}, {237, 364}, {214, 350},
                    {253, 336}, {229, 322}, {203, 308}, {246, 294}, {219, 280}, {190, 266}, {237, 252}, {207, 239},
                    {256, 225}, {225, 211}, {193, 197}, {246, 183}},
    .onThumbnails = {{
        {{kOnCrest, kOnCrest, kOnCrest}},
        {{kOnEarrings, kOnLongEarrings, kOnEarrings}},
        {{{{57, 4}, {43, 44}, {71, 44}}, kOnPendant, kOnPendant}},
        {{kOnBracelet, kOnBracelet, kOnBracelet}},
        {{kOnToesAndStraps, kOnToesAndStraps, kOnToesAndStraps}},
    }},
    .onAccessories = {{
        {{{Point{70, 5}}, {Point{42, 11}}, {Point{42, 21}}}},
        {},
        {{{{13, 19}, {33, 20}}, {{14, 17}, {34, 18}}, {Point{22, 12}}}},
        {{{Point{17, 7}}, {Point{15, -4}}, {Point{19, 2}}}},
        {{{{24, 9}, {45, 5}, {52, 17}}, {{24, 3}, {46, 10}, {60, 54}}, {{27, 3}, {34, -6}, {55, 12}}}},
    }},
};

// Her own outfit has 13 points, which leaves 12 of the 25 sparkles parked. Items of one category
// may differ in length: in the fourth accessory category item 1 has two points, items 2 and 3 have
// one, and the number of sparkles stays the same through every change.
const GirlSparkles kIndian{
    .onOwnOutfit = {{206, 440}, {230, 412}, {207, 384}, {255, 356}, {222, 328}, {179, 300}, {251, 272}, {201, 243},
                    {291, 215}, {235, 187}, {171, 159}, {278, 131}, {209, 103}},
    .onThumbnails = {{
        {{kOnCrest, kOnCrest, kOnCrest}},
        {{kOnLongEarrings, kOnEarrings, kOnEarrings}},
        {{kOnChain, kOnCollar, kOnChain}},
        {{kOnBracelet, kOnBracelet, kOnBracelet}},
        {{kOnToes, kOnToes, kOnToes}},
    }},
    .onAccessories = {{
        {{{Point{11, -3}}, {Point{62, 5}}, {Point{69, 1}}}},
        {{{{7, 2}, {62, 10}}, {{6, -1}, {60, 7}}, {{13, -10}, {65, -7}}}},
        {{{Point{22, -14}}, {{24, 4}, {24, -13}}, {Point{21, 5}}}},
        {{{{7, 16}, {13, 2}}, {Point{13, 4}}, {Point{13, 2}}}},
        {{{{8, -7}, {32, 37}, {9, 40}}, {{11, -12}, {39, 10}, {33, 31}}, {{16, 5}, {36, 11}, {33, 47}}}},
    }},
};

// Her own outfit has 17 points, which leaves 8 of the 25 sparkles parked. The last accessory
// category ends in an empty list: its item 3 sparkles on the thumbnail but not on the girl.
const GirlSparkles kRussian{
    .onOwnOutfit = {{206, 448}, {230, 434}, {215, 421}, {239, 408}, {223, 394}, {196, 381}, {242, 368}, {210, 355},
                    {268, 341}, {231, 328}, {190, 315}, {260, 301}, {215, 288}, {165, 275}, {245, 261}, {193, 248},
                    {281, 235}},
    .onThumbnails = {{
        {{kOnCrest, kOnCrest, kOnCrest}},
        {{kOnEarrings, kOnEarrings, kOnEarrings}},
        {{{Point{44, 17}}, {Point{58, 4}}, {Point{58, 2}}}},
        {{kOnBracelet, kOnBracelet, kOnBracelet}},
        {{kOnToesAndStraps, kOnToesAndStraps, kOnToesAndStraps}},
    }},
    .onAccessories = {{
        {{{Point{30, 5}}, {Point{32, 5}}, {Point{53, 0}}}},
        {{{{5, -10}, {58, -10}}, {{4, -11}, {55, -11}}, {{3, -5}, {55, -5}}}},
        {{{Point{23, -1}}, {Point{23, -9}}, {Point{23, -3}}}},
        {{{Point{12, -2}}, {Point{10, -4}}, {Point{7, -5}}}},
        {{{{17, -6}, {11, 64}, {25, 53}}, {{13, 9}, {37, -2}, {35, 24}}, {}}},
    }},
};

// Her own outfit has 13 points, as for `kIndian`. The second accessory category shows that the two
// tables are independent: its thumbnails have two, four and four points, while the same items have
// none on the girl.
const GirlSparkles kBritish{
    .onOwnOutfit = {{206, 445}, {230, 427}, {215, 409}, {249, 391}, {223, 373}, {185, 355}, {248, 337}, {204, 319},
                    {283, 301}, {234, 283}, {177, 265}, {273, 247}, {211, 228}},
    .onThumbnails = {{
        {{kOnCrest, kOnCrest, kOnCrest}},
        {{kOnEarrings, kOnLongEarrings, kOnLongEarrings}},
        {{kOnCollar, kOnCollar, kOnChain}},
        {{kOnBracelet, kOnBracelet, kOnBracelet}},
        {{kOnToesAndStraps, kOnToesAndStraps, kOnToesAndStraps}},
    }},
    .onAccessories = {{
        {{{Point{35, 1}}, {Point{64, 1}}, {Point{37, -5}}}},
        {},
        {{{Point{31, 21}}, {Point{34, 21}}, {Point{28, 12}}}},
        {{{Point{21, 7}}, {Point{14, 2}}, {Point{18, -2}}}},
        {{{Point{12, 10}}, {{9, -5}, {33, 12}}, {{16, -5}, {12, 61}}}},
    }},
};

// Dress n is entry n - 1, so the order has to match the numbers in the thumbnail file names. With
// six entries, dress 7 gets no sparkles on its thumbnail, and those on the girl are parked. The
// two lists of an entry belong to different pictures with coordinates of their own, so a point
// cannot be copied from one to the other. A new entry at the end needs no change elsewhere, as the
// users of the table go by its size.
const std::vector<DressSparkles> kDresses{
    {.onThumbnail = {{69, 176}, {9, 41}, {103, 143}, {128, 39}, {40, 82}, {38, 137}, {27, 31}, {109, 2}},
     .onDress = {{176, 504}, {172, 380}, {140, 339}, {273, 503}, {168, 323}, {276, 311}, {268, 260}, {333, 422},
                 {183, 401}}},
    {.onThumbnail = {{61, 323}, {79, 299}, {64, 276}, {93, 252}, {73, 228}, {48, 204}, {90, 181}, {61, 157},
                     {114, 133}, {81, 109}, {42, 86}, {108, 62}},
     .onDress = {{206, 440}, {230, 411}, {205, 382}, {169, 296}, {222, 325}, {172, 296}, {255, 267}, {197, 238},
                 {301, 210}, {220, -6}, {162, 152}, {112, 90}, {169, 296}}},
    {.onThumbnail = {{60, 317}, {80, 282}, {61, 246}, {97, 210}, {73, 175}, {40, 139}, {95, 103}, {56, 68}},
     .onDress = {{206, 440}, {230, 411}, {211, 382}, {247, 354}, {223, 325}, {195, 296}, {241, 267}, {211, 238},
                 {264, 210}, {231, 181}, {195, 152}, {254, 123}, {216, 95}}},
    {.onThumbnail = {{67, 336}, {110, 355}, {41, 287}, {61, 328}, {79, 315}, {63, 302}, {94, 289}, {73, 276},
                     {47, 262}, {91, 249}, {60, 236}, {117, 223}, {81, 210}, {40, 197}, {51, -24}},
     .onDress = {{206, 452}, {230, 446}, {215, 441}, {239, 435}, {224, 430}, {209, 424}, {233, 418}, {218, 413},
                 {242, 407}, {229, 402}, {203, 396}, {248, 391}, {218, 385}, {181, 380}, {240, 374}, {200, 369},
                 {269, 363}, {226, 358}, {178, 352}, {257, 347}, {206, 341}, {293, 336}, {239, 330}, {182, 325},
                 {277, 319}, {217, 314}, {153, 308}, {257, 303}, {191, 297}, {301, 292}}},
    {.onThumbnail = {{61, 323}, {79, 299}, {64, 276}, {93, 252}, {73, 228}, {48, 204}, {90, 181}, {61, 157},
                     {114, 133}, {81, 109}, {42, 86}, {108, 62}},
     .onDress = {{252, 507}, {263, 499}, {264, 483}, {206, 445}, {230, 426}, {215, 408}, {248, 389}, {223, 370},
                 {188, 351}, {246, 333}, {206, 314}, {277, 295}, {233, 277}, {182, 258}, {267, 239}, {212, 220},
                 {152, 202}, {250, 183}, {186, 164}, {294, 146}, {226, 127}, {153, 108}, {273, 90}}},
    {.onThumbnail = {{61, 321}, {79, 292}, {63, 264}, {95, 235}, {73, 207}, {45, 178}, {92, 150}, {59, 121},
                     {120, 93}, {82, 64}},
     .onDress = {{206, 440}, {230, 411}, {206, 382}, {258, 354}, {222, 325}, {173, 296}, {254, 267}, {198, 238},
                 {299, 210}, {236, 181}, {164, 152}, {285, 123}, {207, 95}}},
};
// clang-format on

const PerGirl<GirlSparkles> kGirlSparkles{kAfrican, kChinese, kIndian, kRussian, kBritish};

}  // namespace

// Looked up anew at each call. A reference that is kept goes on naming the table of the girl who
// was chosen at that time.
const GirlSparkles& sparklesOfChosenGirl() { return chosen(kGirlSparkles); }

// One table for all the girls. It lives as long as the program, so the reference may be kept.
const std::vector<DressSparkles>& sparklesOfDresses() { return kDresses; }

}  // namespace mq::dressup
