#pragma once

#include <string_view>

namespace bake {

// Changes whenever a source file in that folder of tools/bake does. Defined by CodeVersion.cmake.
std::string_view codeVersion(std::string_view folder);

}  // namespace bake
