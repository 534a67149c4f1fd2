#pragma once

#include <string>

namespace mq::test {

/// Has a reader ("skeleton", "atlas", "particles", "settings", "png" or "jpeg") take the bytes as its file, and uses
/// the result as a scene would. A skeleton and an atlas are each paired with the sparkle's other file. The picture
/// readers are one, which tells the kinds apart by their first bytes; each has its own seeds.
void readAndUse(const std::string& reader, const std::string& bytes);

}  // namespace mq::test
