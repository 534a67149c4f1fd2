#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "fuzz/readers.h"

namespace mq::test {
namespace {

namespace fs = std::filesystem;

/// What the fuzzer found on which the game's PNG loader and libpng disagree still. Each must still be told apart, and
/// is read as the game reads a picture, until the loader is mended for it and it is taken off this list.
const std::set<fs::path> kLoaderDisagrees = {};

// What scripts/fuzz found is kept beside the fuzzer, a folder for each reader. Under --sanitize a fault in a
// reader that one of these brings back fails here.
TEST(FoundInputs, EveryReaderTakesWhatTheFuzzerFound) {
    int inputs = 0;
    for (const auto& folder : fs::directory_iterator(MARQUELLE_FOUND)) {
        const std::string reader = folder.path().filename();
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), {}};
            if (kLoaderDisagrees.contains(entry.path().lexically_relative(MARQUELLE_FOUND))) {
                EXPECT_THROW(readAndUse(reader, bytes), std::logic_error) << "they agree now: take it off the list";
                EXPECT_NO_THROW(readAndUse("png", bytes));
            } else {
                EXPECT_NO_THROW(readAndUse(reader, bytes));
            }
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace mq::test
