#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Options {
    std::filesystem::path sources;
    std::filesystem::path pack;
    int threads = 1;
    // Shell patterns for file names or catalogues; none means everything.
    std::vector<std::string> patterns;
    // A catalogue outside the sources. Its rows alone are baked, into a folder beside the pack.
    std::filesystem::path trial;
    std::filesystem::path sheet;
    int cell = 240;
    bool listOnly = false;
};

void run(const Options& options);

}  // namespace bake
