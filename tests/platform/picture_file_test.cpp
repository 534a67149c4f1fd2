// Pictures that are damaged, or built to cost time or memory, as a pack or another app might hand them over.

#include <zlib.h>

#include <cstdint>
#include <ctime>
#include <fstream>

#include "platform/drawing_fixture.h"
#include "platform/render/image_file.h"

namespace mq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return bigEndian(data.size()) + typed + bigEndian(crc);
}

std::string deflated(const std::string& bytes) {
    std::string out(compressBound(bytes.size()), '\0');
    uLongf size = out.size();
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    out.resize(size);
    return out;
}

/// An 8-bit RGBA PNG, with `extra` chunks before its image data.
std::string png(std::uint32_t width, std::uint32_t height, const std::string& data, const std::string& extra = "") {
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) + extra + pngChunk("IDAT", deflated(data)) +
           pngChunk("IEND", "");
}

std::string jpegSegment(std::uint8_t marker, const std::string& body) {
    return std::string{'\xff', static_cast<char>(marker)} + bigEndian(body.size() + 2).substr(2) + body;
}

/// A grey JPEG of flat blocks, whose Huffman tables code the difference 0 and the end of a block, or a run of 16,384
/// ends for a progressive one, as the bit 0. `scans` are its scan headers and their data.
std::string greyJpeg(std::uint16_t width, std::uint16_t height, bool progressive, const std::string& scans) {
    const std::string size = bigEndian(std::uint32_t{height} << 16 | width);
    return "\xff\xd8" + jpegSegment(0xdb, std::string(1, '\0') + std::string(64, '\1')) +
           jpegSegment(progressive ? 0xc2 : 0xc0, "\x08" + size + std::string("\x01\x01\x11\x00", 4)) +
           jpegSegment(0xc4, std::string("\x00\x01", 2) + std::string(16, '\0')) +
           jpegSegment(0xc4, "\x10\x01" + std::string(15, '\0') + (progressive ? "\xe0" : std::string(1, '\0'))) +
           scans + "\xff\xd9";
}

std::string jpegScan(std::uint8_t first, std::uint8_t last, const std::string& data) {
    return jpegSegment(0xda, std::string("\x01\x01\x00", 3) + static_cast<char>(first) + static_cast<char>(last) +
                                 std::string(1, '\0')) +
           data;
}

#if defined(__SANITIZE_THREAD__)
// The race checker's shadow of each frame outweighs what a picture costs.
constexpr bool kPeakIsMeasured = false;
#else
constexpr bool kPeakIsMeasured = true;
#endif

/// What this process holds at most since `restart`, above what it held then.
class PeakMemory {
public:
    void restart() {
        std::ofstream("/proc/self/clear_refs") << "5";
        held_ = field("VmRSS:");
        ASSERT_LT(field("VmHWM:") - held_, 4096) << "the peak cannot be measured here";
    }
    double megabytes() const { return static_cast<double>(field("VmHWM:") - held_) / 1024; }

private:
    /// In kilobytes.
    static long field(const std::string& name) {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;) {
            if (word == name && status >> word) return std::stol(word);
        }
        return 0;
    }

    long held_ = 0;
};

struct Damaged {
    std::string name;
    std::string bytes;
    /// Refused as soon as it is loaded, so that it has no size.
    bool atLoad;
    std::string why;
};

// Each is refused in one line that says why, shows nothing, and costs little time and memory, whether it comes from
// the pack or from another app by its path.
TEST_F(Drawing, DamagedAndHostilePicturesAreRefusedInALineThatSaysWhyAndCostLittle) {
    const std::string flag = *files::read("flag.png");
    const std::string backdrop = *files::read("CharacterSelectionBG.jpg");
    const std::string halfBackdrop = backdrop.substr(0, backdrop.size() / 2) + "\xff\xd9";
    std::string deep = backdrop;
    deep[deep.find("\xff\xc0") + 4] = 12;
    std::string scrambled = flag;
    scrambled.replace(45, 20, 20, 'x');
    // After the header, a note that claims to be longer than the file.
    const std::string endless = std::string("\x7f\xff\xff\xf0tEXtnote", 12) + "\x12\x34\x56\x78";
    const std::string pixels40(40 * (1 + 40 * 4), '\0');
    // 64 MB of zeros, in 64 kB.
    const std::string bomb = deflated(std::string(64 << 20, '\0'));
    // A first scan of a bit for each block, then scans that each end every block again in two bytes.
    constexpr int kBlocks = 1280 / 8 * 768 / 8;
    std::string manyScans = jpegScan(0, 0, std::string(kBlocks / 8, '\0'));
    for (int i = 0; i < 100'000; ++i) manyScans += jpegScan(1, 63, std::string("\x00\x01", 2));
    std::filesystem::create_directory(folder + "/app");

    const std::vector<Damaged> pictures = {
        {"empty.png", "", true, "it is empty"},
        {"text.png", "not a picture at all", true, "it is not a PNG or JPEG picture"},
        {"cut.png", flag.substr(0, flag.size() / 2), true, "it is cut short"},
        {"cut.jpg", "\xff\xd8\xff\xe0\x10", true, "it is cut short"},
        {"huge.png", std::string(flag).replace(16, 4, bigEndian(0x7f000000)), true, "it is too large"},
        {"wide.png", png(4095, 1, std::string(1 + 4095 * 4, '\0')), true, "it is too large, 4095 x 1"},
        {"wide.jpg", greyJpeg(4095, 8, false, jpegScan(0, 63, std::string(512 * 2 / 8, '\0'))), true,
         "it is too large, 4095 x 8"},
        {"scrambled.png", scrambled, false, ""},
        {"endless.png", std::string(flag).insert(33, endless), false, ""},
        {"deep.jpg", deep, false, "precision 12"},
        {"half.jpg", halfBackdrop, false, "premature end of data segment"},
        {"extraneous.jpg", std::string(backdrop).insert(backdrop.size() - 2, 64, '\x12'), false,
         "extraneous bytes before marker"},
        {"scans.jpg", greyJpeg(1280, 768, true, manyScans), false, "it has more scans than any real picture"},
        {"note.png", png(40, 40, pixels40, pngChunk("zTXt", std::string("note\0\0", 6) + bomb)), false, "limits"},
        {"profile.png", png(40, 40, pixels40, pngChunk("iCCP", std::string("colours\0\0", 9) + bomb)), false, "limits"},
        {"claim.png", png(4094, 4094, ""), false, "too short to hold the pixels"},
        {"claim.jpg", greyJpeg(4094, 4094, false, jpegScan(0, 63, "")), false, "too short to hold the pixels"},
        // The cross-promotion's picture, which another app hands over by its path.
        {folder + "/app/promotion.png", png(40, 40, pixels40, pngChunk("zTXt", std::string("note\0\0", 6) + bomb)),
         false, "limits"},
    };
    // The driver's own memory settles over the first frames.
    for (int frame = 0; frame < 3; ++frame) shoot();
    PeakMemory peak;
    for (const Damaged& picture : pictures) {
        SCOPED_TRACE(picture.name);
        files::replace(picture.name.starts_with('/') ? picture.name : folder + '/' + picture.name, picture.bytes);
        log.clear();
        peak.restart();
        const std::clock_t start = std::clock();
        testing::internal::CaptureStderr();
        Sprite* sprite = scene->add<Sprite>(picture.name, Point{100, 100});
        EXPECT_EQ(sprite->size() == Size{}, picture.atLoad);
        const Rgba shown = shoot().at(100, 100);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_EQ(shown, kDark);
        const std::string said = "missing asset " + picture.name + ": ";
        EXPECT_THAT(log, ElementsAre(AllOf(StartsWith(said), HasSubstr(picture.why))));
        EXPECT_GT(log.empty() ? 0 : log[0].size(), said.size() + 5) << "why is told";
        // Bounds that hold under the sanitizers, far below what each would cost unchecked.
        EXPECT_LT(seconds, 3) << "of processor time";
        EXPECT_LT(kPeakIsMeasured ? peak.megabytes() : 0, 40);
        sprite->removeFromParent();
    }

    // A file that is not there is only missing.
    log.clear();
    EXPECT_EQ(scene->add<Sprite>("absent.png", Point{100, 100})->size(), Size{});
    EXPECT_THAT(log, ElementsAre("missing asset absent.png"));

    // The longest side that the game draws.
    paint("widest.png", 4094, 1, [](int, int) { return kLit; });
    log.clear();
    scene->add<Sprite>("widest.png", Point{100, 100});
    EXPECT_EQ(shoot().at(100, 100), kLit);
    EXPECT_THAT(log, ElementsAre());
}

// The game saves photos and the drink, which read back as they were.
TEST_F(Drawing, ASavedPictureReadsBackTheSame) {
    Pixels pixels{256, 3, {}};
    for (int i = 0; i < 256 * 3; ++i) {
        for (const int channel : {i % 256, 255 - i % 256, i / 256 * 100, (i * 7) % 256})
            pixels.rgba.push_back(static_cast<std::uint8_t>(channel));
    }
    for (const bool withAlpha : {true, false}) {
        SCOPED_TRACE(withAlpha);
        ASSERT_TRUE(image_file::savePng(pixels, withAlpha, folder + "/saved.png"));
        const std::optional<Pixels> read = image_file::decode(files::read(folder + "/saved.png").value());
        ASSERT_TRUE(read);
        EXPECT_EQ(std::pair(read->width, read->height), std::pair(256, 3));
        std::vector<std::uint8_t> expected = pixels.rgba;
        if (!withAlpha) {
            for (std::size_t i = 3; i < expected.size(); i += 4) expected[i] = 255;
        }
        EXPECT_EQ(read->rgba, expected);
    }
}

}  // namespace
}  // namespace mq
