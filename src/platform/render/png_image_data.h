#pragma once

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::png_file {

/// The number of four bytes at `at`, most significant first, or of as many as there are.
inline std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// A PNG file as its decoder reads it, with its image data inflated and checked here as a whole: that they inflate to
/// their rows and no further, end there and have the right checksum. The decoder stops once it has the rows, so it
/// would never look at what follows them. It is handed the same rows as stored blocks, which it copies through, so
/// that they are inflated once.
class CheckedImageData {
public:
    explicit CheckedImageData(std::string_view bytes);
    ~CheckedImageData();
    CheckedImageData(const CheckedImageData&) = delete;
    CheckedImageData& operator=(const CheckedImageData&) = delete;

    /// The image data are the chunks from `first` up to `end`, which inflate to so many bytes. Until they are given,
    /// the file is read as it is: the decoder reads its header alone before.
    void expect(std::uint64_t first, std::uint64_t end, std::uint64_t rawBytes);
    /// The decoder's read function, for `spng_set_png_stream`, with this as its user.
    static int read(spng_ctx* png, void* self, void* out, std::size_t length);
    /// Why the image data are refused, once the decoder has failed for it.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    bool copy(std::uint8_t* out, std::size_t length);
    bool storeNext();
    bool inflateRows(std::uint8_t* out, std::size_t length);
    bool isAtTheEnd();
    bool takeInput();
    bool damaged();
    bool fail(std::string why);

    std::string_view bytes_;
    /// Where the file is read next, outside the image data.
    std::uint64_t at_ = 0;
    std::uint64_t first_ = UINT64_MAX, end_ = UINT64_MAX;
    /// The next of the file's own chunks of image data.
    std::uint64_t next_ = 0;
    /// Of the rows, what is still to be inflated.
    std::uint64_t rawLeft_ = 0;
    bool begun_ = false;
    /// Whether the zlib stream has come to its end.
    bool ended_ = false;
    z_stream inflater_{};
    /// The chunk of stored image data that is being read, and how far.
    std::vector<std::uint8_t> stored_;
    std::size_t storedAt_ = 0;
    std::optional<std::string> failure_;
};

}  // namespace mq::png_file
