/*
 * Decides who walks at which place and in what outfit, for both shows. Dresses are drawn once into
 * state.Seleclt_Dress; the rivals of the first show take entries 0 to 3 and the final show takes 5
 * to 9, so no drawn dress comes twice. Sandals of drawn outfits are picked afresh at every call.
 */
#include "shows/ramp/cast.h"

#include <algorithm>
#include <numeric>

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr int kRampDresses = 11;
constexpr int kNotDrawn = -1;
constexpr int kFirstShowSandals = 10;
constexpr int kFinalShowSandals = 14;
/// The final show's dresses start at this entry of `Seleclt_Dress`.
constexpr int kFinalShowEntry = 5;

struct Style {
    int hair;                    ///< Whenever the player has no say.
    int dress;                   ///< If the player chose none.
    std::array<int, 3> sandals;  ///< For the studio's three pairs.
    // Girl numbers 1 to 5, each once; the row's own girl must stand third.
    std::array<int, 5> firstShowOrder;
};

constexpr PerGirl<Style> kStyles{{
    {1, 2, {6, 1, 3}, {4, 3, 1, 5, 2}},
    {1, 6, {1, 10, 9}, {5, 3, 2, 4, 1}},
    {2, 8, {5, 7, 8}, {5, 4, 3, 2, 1}},
    {2, 9, {14, 11, 12}, {5, 3, 4, 2, 1}},
    {2, 0, {15, 13, 14}, {2, 1, 5, 3, 4}},
}};

// Indexed by the studio dress minus 1: studio dress 2 becomes ramp dress 7.
constexpr std::array kRampDressByStudioDress{1, 7, 3, 4, 10, 5};

int playersGirl() { return chosenGirlIndex() + 1; }

/// The draw holds for both shows and their replays, until the player dresses her girl anew.
void drawDressesOnce() {
    if (state.Seleclt_Dress[0] == kNotDrawn) dress_Rand_no_Create();
}

Outfit drawnOutfit(int girl, int entry, int sandalCount) {
    return {girl, kStyles[girl - 1].hair, state.Seleclt_Dress[entry], random::below(sandalCount) + 1};
}

Outfit studioOutfit() {
    const auto& pairs = chosen(kStyles).sandals;
    const int footwear = state.MaintainDressupMakeup[Look::Footwear];
    // Footwear outside 1 to 3 gives 0, which is no pair. For the first girl, footwear 2 gives
    // sandals 1.
    const int sandals = footwear >= 1 && footwear <= std::ssize(pairs) ? pairs[footwear - 1] : 0;
    return {playersGirl(), state.MaintainDressupMakeup[Look::Hair], RampDressNumber(), sandals};
}

}  // namespace

Cast firstShowCast() {
    drawDressesOnce();
    Cast cast;
    int entry = 0;
    for (int place = 0; place < kGirlCount; ++place) {
        const int girl = chosen(kStyles).firstShowOrder[place];
        const bool rival = girl != playersGirl();
        cast[place] = rival ? drawnOutfit(girl, entry++, kFirstShowSandals) : studioOutfit();
        cast[place].backHairInParts = rival;
    }
    return cast;
}

Cast finalShowCast() {
    drawDressesOnce();
    Cast cast;
    for (int place = 0; place < kGirlCount; ++place) {
        // Leaves out the player's girl: if she is girl 3, places 0 to 3 get girls 1, 2, 4 and 5.
        const int rival = place < chosenGirlIndex() ? place + 1 : place + 2;
        const int girl = place == kGirlCount - 1 ? playersGirl() : rival;
        cast[place] = drawnOutfit(girl, kFinalShowEntry + place, kFinalShowSandals);
    }
    return cast;
}

int RampDressNumber() {
    const int dress = state.MaintainDressupMakeup[Look::Dress];
    if (dress == -1 || dress == 0) return chosen(kStyles).dress;
    const bool known = dress >= 1 && dress <= std::ssize(kRampDressByStudioDress);
    // A number outside the table, such as 9, gets the first entry, ramp dress 1.
    return kRampDressByStudioDress[known ? dress - 1 : 0];
}

void dress_Rand_no_Create() {
    std::vector<int> dresses = shuffledNumbers(kRampDresses);
    // The eleven numbers differ and the player's dress is one of them, so exactly ten remain to be
    // copied.
    std::erase(dresses, RampDressNumber());
    std::ranges::copy(dresses, state.Seleclt_Dress.begin());
}

std::vector<int> shuffledNumbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    // The limit is drawn anew before each pass and is at most count, so there are never more than
    // count passes.
    for (int shuffles = 0; shuffles < random::below(count + 1); ++shuffles) {
        for (int last = count - 1; last > 0; --last) std::swap(numbers[last], numbers[random::below(last + 1)]);
    }
    return numbers;
}

}  // namespace mq::shows
