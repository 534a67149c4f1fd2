#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace mq::image_file {

/// Whether the end mark lies in the file's last kilobyte, where some editors leave notes behind it.
inline bool endsWithMark(std::istream& file, std::uint64_t fileBytes, std::string_view mark) {
    constexpr std::uint64_t kTailBytes = 1024;
    const auto tail = static_cast<std::streamoff>(std::min(fileBytes, kTailBytes));
    std::string bytes(static_cast<std::size_t>(tail), '\0');
    file.clear();
    file.seekg(-tail, std::ios::end);
    file.read(bytes.data(), tail);
    return file && bytes.find(mark) != std::string::npos;
}

}  // namespace mq::image_file
