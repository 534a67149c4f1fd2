#pragma once

#include "core/catalogue.h"
#include "core/job.h"

namespace bake {

inline constexpr char kDefaultFontFamily[] = "Quicksand";

// Makes the sources of the `[[font]]` rows the only fonts that SVG text can use, so that it looks the same on every
// machine. The first call does the work; all give the fonts' fingerprint.
Fingerprint useFontsOf(const Catalogue& catalogue);

}  // namespace bake
