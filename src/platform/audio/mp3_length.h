#pragma once

#include <string>

namespace mq::audio {

/// Seconds, counted from the frame headers without decoding and without a device; 0 for a file that is no MP3, and for
/// what is no file, when `failure` says what it is.
double mp3Length(const std::string& path, std::string& failure);

}  // namespace mq::audio
