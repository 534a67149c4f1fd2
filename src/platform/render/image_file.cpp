/*
 * Tells PNG from JPEG by the first bytes and hands the work to the reader of that format.
 * `measure` checks the header and weighs the file's length against what such a picture can need,
 * while `decode` makes the pixels and does not call `measure` itself.
 */
#include "platform/render/image_file.h"

#include "platform/render/jpeg_file.h"
#include "platform/render/picture_limits.h"
#include "platform/render/png_file.h"
#include "platform/render/view_buffer.h"

namespace mq::image_file {

std::optional<Measured> measure(std::istream& file, std::string& failure) {
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    // A stream that cannot seek or tell its position ends up here too, as does one that failed
    // before.
    if (!file || end <= 0) {
        failure = "it is empty";
        return std::nullopt;
    }
    const auto fileBytes = static_cast<std::uint64_t>(end);
    std::string start(8, '\0');
    file.seekg(0);
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    const bool isJpeg = jpeg_file::mayBe(start);
    if (!isJpeg && !png_file::mayBe(start)) {
        failure = "it is not a PNG or JPEG picture";
        return std::nullopt;
    }
    // A file shorter than 8 bytes has set the fail bit by now, and the seek would do nothing while
    // it stands.
    file.clear();
    file.seekg(0);
    auto measured = isJpeg ? jpeg_file::measure(file, failure) : png_file::measure(file, fileBytes, failure);
    if (!measured) return std::nullopt;
    // The JPEG reader passes 0 as the file's length to its own check, so this is where the real
    // length counts.
    if (auto refusal =
            limits::refusalOfSize(static_cast<std::uint32_t>(measured->size.width),
                                  static_cast<std::uint32_t>(measured->size.height), fileBytes, measured->mostBytes)) {
        failure = std::move(*refusal);
        return std::nullopt;
    }
    return measured;
}

std::optional<Measured> measure(std::string_view bytes, std::string& failure) {
    ViewBuffer buffer(bytes);
    std::istream file(&buffer);
    return measure(file, failure);
}

std::optional<Pixels> decode(std::string_view bytes, std::string& failure) {
    if (jpeg_file::mayBe(bytes)) return jpeg_file::decode(bytes, failure);
    // Whatever does not begin as a JPEG goes here, so the PNG reader also words the failure for
    // unknown kinds.
    return png_file::decode(bytes, failure);
}

std::optional<Pixels> decode(std::string_view bytes) {
    std::string failure;
    return decode(bytes, failure);
}

}  // namespace mq::image_file
