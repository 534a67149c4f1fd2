#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/job.h"

namespace bake {

// A PNG of those of the named files that are pictures, each over its name and size, and none larger than `cell`.
Bytes contactSheet(const Catalogue& catalogue, const std::filesystem::path& pack, const std::vector<std::string>& names,
                   int cell);

}  // namespace bake
