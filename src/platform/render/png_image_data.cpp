#include "platform/render/png_image_data.h"

#include <array>

namespace mq::png_file {
namespace {

/// Of raw image data in each stored chunk: a stored block holds at most 65,535.
constexpr std::size_t kStoredBytes = 8 << 10;
/// A chunk's length and type, before its data.
constexpr std::size_t kChunkStart = 8;

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t crcOf(const std::uint8_t* bytes, std::size_t length) {
    return static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(length)));
}

}  // namespace

CheckedImageData::CheckedImageData(std::string_view bytes) : bytes_(bytes) {}

CheckedImageData::~CheckedImageData() {
    if (begun_) inflateEnd(&inflater_);
}

void CheckedImageData::expect(std::uint64_t first, std::uint64_t end, std::uint64_t rawBytes) {
    first_ = std::max(first, at_);
    end_ = end;
    next_ = first;
    rawLeft_ = rawBytes;
}

int CheckedImageData::read(spng_ctx*, void* self, void* out, std::size_t length) {
    auto& data = *static_cast<CheckedImageData*>(self);
    if (data.copy(static_cast<std::uint8_t*>(out), length)) return 0;
    return data.failure_ ? SPNG_IO_ERROR : SPNG_IO_EOF;
}

bool CheckedImageData::copy(std::uint8_t* out, std::size_t length) {
    while (length > 0) {
        std::size_t count = 0;
        if (at_ == first_ && (!begun_ || storedAt_ < stored_.size() || rawLeft_ > 0)) {
            if (storedAt_ == stored_.size() && !storeNext()) return false;
            count = std::min(length, stored_.size() - storedAt_);
            std::copy_n(stored_.data() + storedAt_, count, out);
            storedAt_ += count;
        } else {
            if (at_ == first_) at_ = end_;
            const std::uint64_t stop = std::min<std::uint64_t>(at_ < first_ ? first_ : bytes_.size(), bytes_.size());
            count = static_cast<std::size_t>(std::min<std::uint64_t>(length, stop - at_));
            if (count == 0) return false;
            std::copy_n(bytes_.data() + at_, count, out);
            at_ += count;
        }
        out += count;
        length -= count;
    }
    return true;
}

/// The next chunk of the rows, inflated, as a stored block. The first starts the zlib stream, and the last ends it with
/// an Adler-32 of zeros, which the decoder is told to pass over: the file's own is checked here.
bool CheckedImageData::storeNext() {
    if (!begun_ && inflateInit(&inflater_) != Z_OK) return fail("there is no memory to inflate its image data");
    const bool starts = !begun_;
    begun_ = true;
    const auto raw = static_cast<std::uint32_t>(std::min<std::uint64_t>(kStoredBytes, rawLeft_));
    const bool last = raw == rawLeft_;
    stored_.clear();
    appendBigEndian(stored_, 0);
    stored_.insert(stored_.end(), {'I', 'D', 'A', 'T'});
    // The header of a stream with a window of 32 kB.
    if (starts) stored_.insert(stored_.end(), {0x78, 0x01});
    const std::uint32_t inverse = ~raw;
    stored_.insert(stored_.end(), {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(raw),
                                   static_cast<std::uint8_t>(raw >> 8), static_cast<std::uint8_t>(inverse),
                                   static_cast<std::uint8_t>(inverse >> 8)});
    const std::size_t rows = stored_.size();
    stored_.resize(rows + raw);
    if (!inflateRows(stored_.data() + rows, raw)) return false;
    rawLeft_ -= raw;
    if (last && !isAtTheEnd()) return false;
    if (last) appendBigEndian(stored_, 0);
    const auto length = static_cast<std::uint32_t>(stored_.size() - kChunkStart);
    for (int i = 0; i < 4; ++i) stored_[i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    // The decoder is told to pass over the checksums of chunks that the game needs: they are checked here and by the
    // walk over the chunks.
    appendBigEndian(stored_, 0);
    storedAt_ = 0;
    return true;
}

bool CheckedImageData::inflateRows(std::uint8_t* out, std::size_t length) {
    inflater_.next_out = out;
    inflater_.avail_out = static_cast<uInt>(length);
    while (inflater_.avail_out > 0) {
        if (inflater_.avail_in == 0 && !takeInput())
            return failure_ ? false : fail("its image data end before its last row");
        const int result = inflate(&inflater_, Z_NO_FLUSH);
        if (result == Z_STREAM_END && inflater_.avail_out > 0) return fail("its image data end before its last row");
        ended_ = result == Z_STREAM_END;
        if (result != Z_OK && result != Z_BUF_ERROR && !ended_) return damaged();
    }
    return true;
}

/// Whether the zlib stream ends right after the last row, with its checksum, and nothing follows it. What the stream
/// holds past the rows is bounded by the size of the file, which is bounded by the rows.
bool CheckedImageData::isAtTheEnd() {
    std::array<std::uint8_t, 64> scratch{};
    while (!ended_) {
        if (inflater_.avail_in == 0 && !takeInput())
            return failure_ ? false : fail("its image data end before their checksum");
        inflater_.next_out = scratch.data();
        inflater_.avail_out = scratch.size();
        const int result = inflate(&inflater_, Z_NO_FLUSH);
        if (inflater_.avail_out < scratch.size()) return fail("its image data go on past its last row");
        ended_ = result == Z_STREAM_END;
        if (result != Z_OK && result != Z_BUF_ERROR && !ended_) return damaged();
    }
    // Empty chunks of image data may follow.
    while (inflater_.avail_in == 0 && takeInput()) {
    }
    if (failure_) return false;
    if (inflater_.avail_in > 0) return fail("its image data go on past their end");
    return true;
}

/// The data of the next chunk of the file's own image data, once its checksum is found right.
bool CheckedImageData::takeInput() {
    while (next_ < end_) {
        const std::uint64_t at = next_, length = bigEndianAt(bytes_, at);
        next_ += kChunkStart + length + 4;
        const auto* typed = reinterpret_cast<const std::uint8_t*>(bytes_.data() + at + 4);
        if (crcOf(typed, 4 + length) != bigEndianAt(bytes_, at + kChunkStart + length))
            return fail("its image data are damaged: " + std::string(spng_strerror(SPNG_ECHUNK_CRC)));
        if (length == 0) continue;
        inflater_.next_in = const_cast<Bytef*>(typed + 4);
        inflater_.avail_in = static_cast<uInt>(length);
        return true;
    }
    return false;
}

bool CheckedImageData::damaged() {
    return fail("its image data are damaged: " + std::string(inflater_.msg ? inflater_.msg : "they do not inflate"));
}

bool CheckedImageData::fail(std::string why) {
    failure_ = std::move(why);
    return false;
}

}  // namespace mq::png_file
