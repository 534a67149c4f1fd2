#pragma once

#include <string>

namespace mq::test {

/// Reads a PNG as the game does and as libpng does, and throws std::logic_error saying how if one shows it and the
/// other refuses it, or if they show it differently. Bytes of another kind are left alone.
void readPngAgainstLibpng(const std::string& bytes);

}  // namespace mq::test
