#pragma once

#include <vector>

#include "core/job.h"

namespace bake {

// Every kind of row that a catalogue may hold.
std::vector<Kind> allKinds();

}  // namespace bake
