#pragma once

#include <string>

namespace mq::audio {

/// Seconds, counted from the frame headers without decoding and without a device; 0 for a file that is no MP3.
double mp3Length(const std::string& path);

}  // namespace mq::audio
