#pragma once

#include <array>
#include <vector>

// Who walks when, and what she wears.
namespace mq::shows {

/// How a girl looks on the ramp. A number that the skeletons have no slot for shows nothing.
struct Outfit {
    int girl = 1;     ///< 1 to 5.
    int hair = 1;     ///< One of her own styles, from 1.
    int dress = -1;   ///< 0 to 10.
    int sandals = 0;  ///< 1 to 15.
    /// From behind, every slot whose name holds the style's is shown, not only the one of that name.
    bool backHairInParts = false;
};

/// The five girls in the order in which they walk.
using Cast = std::array<Outfit, 5>;

/// The player's girl walks third, as she was dressed in the studio.
Cast firstShowCast();
/// The player's girl walks last, and wears a drawn dress like her rivals.
Cast finalShowCast();

/// The ramp dress that stands for the player's dress from the studio.
int RampDressNumber();
/// Draws the other ten into `Seleclt_Dress`.
void dress_Rand_no_Create();

/// The numbers below `count`, shuffled a random number of times, which may be none.
std::vector<int> shuffledNumbers(int count);

}  // namespace mq::shows
