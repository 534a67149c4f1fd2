#pragma once

#include <string>

namespace mq::test {

/// Has a reader ("skeleton", "atlas", "particles" or "settings") take the bytes as its file, and uses the result as a
/// scene would. A skeleton and an atlas are each paired with the sparkle's other file.
void readAndUse(const std::string& reader, const std::string& bytes);

}  // namespace mq::test
