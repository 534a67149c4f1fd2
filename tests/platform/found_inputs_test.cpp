#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/readers.h"

namespace mq::test {
namespace {

namespace fs = std::filesystem;

// What scripts/fuzz found is kept beside the fuzzer, a folder for each reader. Under --sanitize a fault in a
// reader that one of these brings back fails here.
TEST(FoundInputs, EveryReaderTakesWhatTheFuzzerFound) {
    int inputs = 0;
    for (const auto& folder : fs::directory_iterator(MARQUELLE_FOUND)) {
        const std::string reader = folder.path().filename();
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            std::ifstream file(entry.path(), std::ios::binary);
            EXPECT_NO_THROW(readAndUse(reader, {std::istreambuf_iterator<char>(file), {}}));
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace mq::test
