#pragma once

#include <array>
#include <string>
#include <string_view>

namespace mq {

inline constexpr int kGirlCount = 5;

/// What all scenes know of a girl. A scene with spellings of its own keeps a `PerGirl` table.
struct Girl {
    std::string_view name;
    std::string_view prefix;  ///< Of her animations in the skeletons that all five share.
    std::string_view storySkeleton;

    /// "Idle" gives "A_Idle".
    std::string animation(std::string_view base) const { return std::string(prefix).append("_").append(base); }
};

template <typename T>
using PerGirl = std::array<T, kGirlCount>;

/// The African, the Chinese, the Indian, the Russian and the British girl: `WhichCharacter` 1 to 5.
inline constexpr PerGirl<Girl> kGirls{{
    {"Kira", "A", "Intro_African_Girl"},
    {"Lin", "C", "Intro_Chaina_Girl"},
    {"Ruby", "I", "Intro_Indian_Girl"},
    {"Zola", "R", "Intro_Russian_Girl"},
    {"Tara", "U", "Intro_UK_Girl"},
}};

/// 0 to 4.
int chosenGirlIndex();

/// The chosen girl's row of a table.
template <typename T>
const T& chosen(const PerGirl<T>& table) {
    return table[chosenGirlIndex()];
}

}  // namespace mq
