#pragma once

#include <filesystem>
#include <string_view>

#include "core/job.h"

namespace bake {

// Both throw when they fail.
Bytes readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
