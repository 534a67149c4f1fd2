/*
 * Holds one constant table for each girl with her picture names, places and exceptions, and gives
 * out the chosen girl's. The code that dresses her has no branches by girl: an optional left
 * empty, or a default kept, means that she does without that exception. Arrays by category are
 * filled by position, in the order of Category.
 */
#include "dressup/girl_table.h"

#include "shell/toolkit/girls.h"

namespace mq::dressup {
namespace {

// Turns 1, 2, 3 into 3, 2, 1 and any higher number into 2.
constexpr Remap kReversed{{3, 2, 1}, 2};
// Turns 1, 2, 3 into 2, 1, 3 and any higher number into 3.
constexpr Remap kFirstTwoSwapped{{2, 1, 3}, 3};
// Turns 1, 2, 3 into 3, 1, 2 and any higher number into 2.
constexpr Remap kLastComesFirst{{3, 1, 2}, 2};

/// One thumbnail above each shelf, from the top one's place down.
constexpr PointPerItem stacked(float x, float y, float gap = 200) { return {{{x, y}, {x, y - gap}, {x, y - 2 * gap}}}; }
// Fills the dresses' entry in the thumbnails, so that the categories after it keep their index.
constexpr PointPerItem kOnHanger{};

// She has backHair but no layeredHair, so her one back picture shows with style 2 only. Her head
// top thumbnails stand at heights 647, 447 and 247. Blush is not given and stays at the default
// point.
constexpr GirlTable kAfrican{
    .prefix = "African_",
    .frontBody = {580, 504},
    .head = {561, 679},
    .worn = {{{573, 638}, {558, 717}, {563, 364}, {564, 658}, {564, 616}, {626, 499}, {560, 152}}},
    .face = {.iris = {561, 679}, .brows = {559, 689}, .eyes = {561, 681}, .lips = {564, 654}, .eyelids = {561, 679}},
    .ownOutfit = {"African_Dress_1.png", "Indian_Dress_11.png"},
    .remaps = {.headTop = kReversed, .ear = kLastComesFirst, .iris = {{2, 3, 1}, 2}, .lips = kReversed},
    .thumbnails = {PointPerItem{{{945, 631}, {943, 449}, {942, 248}}}, stacked(948, 647), kOnHanger, stacked(948, 652),
                   stacked(948, 654), stacked(948, 640), stacked(929, 643)},
    .backHair = Point{574, 633},
    .frontBodyForDress1 = Placed{"African_Character_2Short.png", {580, 504}},
};

// Her earrings show on arrival only with hair style 2, and she is the one girl whose earring taps
// are remapped. Without a backHair point she gets no back hair sprite. Her necklaces hang 201
// apart, at 657, 456 and 255.
constexpr GirlTable kChinese{
    .prefix = "China_",
    .frontBody = {606, 487},
    .head = {562, 679},
    .worn = {{{570, 638}, {557, 709}, {562, 359}, {563, 662}, {566, 612}, {627, 495}, {555, 165}}},
    .face = {.blush = {563, 668},
             .iris = {562, 680},
             .brows = {560, 688},
             .eyes = {561, 682},
             .lips = {565, 653},
             .eyelids = {562, 684}},
    .ownOutfit = {"China_Dress_1.png", "China_Dress_1.png"},
    .remaps = {.headTop = kReversed, .ear = kFirstTwoSwapped, .neck = kReversed, .shadow = kReversed},
    .thumbnails = {PointPerItem{{{943, 641}, {951, 444}, {942, 237}}}, stacked(948, 658), kOnHanger, stacked(951, 652),
                   stacked(948, 657, 201), stacked(948, 640), stacked(948, 647)},
    .earsOnlyWithHair = 2,
    .tapsRemapEar = true,
};

// Used both on arrival and after a tap, so a pair looks the same either way: pair 1 stands at
// (561, 154), not at the (560, 152) of worn.
constexpr PointPerItem kIndianFootwear{{{561, 154}, {560, 156}, {560, 157}}};

// The second part of her own outfit shows on arrival but not when a dress is taken off again.
constexpr GirlTable kIndian{
    .prefix = "Indian_",
    .frontBody = {565, 458},
    .head = {563, 681},
    .worn = {{{567, 642}, {561, 707}, {563, 364}, {565, 658}, {564, 618}, {627, 493}, {560, 152}}},
    .face = {.iris = {563, 681}, .brows = {562, 691}, .eyes = {562, 683}, .lips = {565, 657}, .eyelids = {563, 682}},
    .ownOutfit = {.dress = "Indian_Dress_1.png", .second = "Indian_Dress_11.png", .secondOnArrival = true},
    .remaps = {.headTop = kFirstTwoSwapped, .neck = kReversed, .iris = kReversed},
    .thumbnails = {PointPerItem{{{948, 637}, {945, 455}, {938, 255}}}, stacked(948, 650), kOnHanger, stacked(948, 650),
                   stacked(948, 660), stacked(948, 640), stacked(948, 648)},
    .footwearOnArrival = kIndianFootwear,
    .footwearWhenChosen = kIndianFootwear,
    .firstLiner = 2,
};

// Each hair style has a back picture, with one set of places for arrival and one for taps: style 3
// has its front at (569, 649) at first and at (568, 649) when chosen. Footwear has points only for
// taps, so the pair she arrives in stands at (559, 159), while a tap on pair 1 puts it at (559,
// 162).
constexpr GirlTable kRussian{
    .prefix = "Russian_",
    .frontBody = {566, 467},
    .head = {565, 687},
    .worn = {{{567, 642}, {565, 716}, {564, 364}, {567, 663}, {564, 624}, {629, 493}, {559, 159}}},
    .face = {.iris = {566, 685}, .brows = {566, 695}, .eyes = {565, 687}, .lips = {567, 660}, .eyelids = {565, 687}},
    .ownOutfit = {.dress = "Russian_Dress_1.png",
                  .second = "Russian_Dress_2.png",
                  .secondOnArrival = true,
                  .secondWhenPutBack = true},
    .remaps = {.neck = {{1, 3, 2}, 1}},
    .thumbnails = {PointPerItem{{{955, 652}, {951, 452}, {942, 237}}}, stacked(948, 647), kOnHanger, stacked(951, 643),
                   stacked(948, 657, 201), stacked(948, 640), stacked(948, 638)},
    .backHair = Point{568, 643},
    .layeredHair =
        LayeredHair{
            .onArrival = {{{{570, 649}, {570, 649}}, {{568, 647}, {568, 647}}, {{569, 649}, {570, 649}}}},
            .whenChosen = {{{{570, 649}, {570, 649}}, {{568, 649}, {568, 649}}, {{568, 649}, {567, 651}}}},
        },
    .footwearWhenChosen = PointPerItem{{{559, 162}, {560, 161}, {558, 161}}},
    .frontBodyForDress1 = Placed{"Russian_Character_22.png", {600, 489}},
    .frontBodyForDresses3And8 = Placed{"Russian_Character_2222.png", {566, 467}},
};

// Hers is the only table with a second ear: one earring hangs at (591, 656) and its mirrored copy
// at (539, 658). The second part of her own outfit is hidden on arrival and shows once a dress has
// been taken off.
constexpr GirlTable kBritish{
    .prefix = "UK_",
    .frontBody = {598, 489},
    .head = {564, 684},
    .worn = {{{563, 629}, {567, 714}, {563, 364}, {591, 656}, {566, 612}, {628, 492}, {561, 160}}},
    .face = {.iris = {565, 683}, .brows = {565, 694}, .eyes = {565, 685}, .lips = {565, 659}, .eyelids = {566, 686}},
    .ownOutfit = {.dress = "UK_Dress_1.png", .second = "UK_Dress_2.png", .secondWhenPutBack = true},
    .remaps = {.neck = kReversed, .iris = kReversed, .shadow = kReversed, .lips = kLastComesFirst},
    .thumbnails = {PointPerItem{{{941, 646}, {944, 423}, {941, 242}}}, stacked(948, 649), kOnHanger, stacked(951, 652),
                   stacked(948, 636), stacked(948, 640), stacked(948, 647)},
    .secondEar = Point{539, 658},
};

// Filled by position, so the order here has to agree with the one that chosen() goes by.
constexpr PerGirl<GirlTable> kTables{kAfrican, kChinese, kIndian, kRussian, kBritish};

}  // namespace

// The table lasts as long as the program, which DressedGirl relies on, as it keeps a reference and
// no copy.
const GirlTable& chosenGirl() { return chosen(kTables); }

}  // namespace mq::dressup
