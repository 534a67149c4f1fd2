// Pictures that are damaged, or built to cost time or memory, as a pack or another app might hand them over.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <random>

#include "platform/drawing_fixture.h"
#include "platform/render/image_file.h"
#include "support/jpeg_writer.h"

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

constexpr char kPalette = 3, kRgba = 6;

/// Its signature and its header.
std::string pngStart(std::uint32_t width, std::uint32_t height, char depth = 8, char colours = kRgba,
                     bool interlaced = false) {
    const std::string header =
        bigEndian(width) + bigEndian(height) + std::string{depth, colours, '\0', '\0', static_cast<char>(interlaced)};
    return std::string("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header);
}

/// An 8-bit RGBA PNG unless told, with `extra` chunks before its image data.
std::string png(std::uint32_t width, std::uint32_t height, const std::string& data, const std::string& extra = "",
                char depth = 8, char colours = kRgba) {
    return pngStart(width, height, depth, colours) + extra + pngChunk("IDAT", deflated(data)) + pngChunk("IEND", "");
}

/// A picture of one pixel, of colour `index` of a palette of so many greys.
std::string onePaletteIndex(int colours, int index, const std::string& extra = "") {
    std::string palette;
    for (int i = 0; i < colours; ++i) palette += std::string(3, static_cast<char>(i));
    return png(1, 1, std::string{'\0', static_cast<char>(index)}, pngChunk("PLTE", palette) + extra, 8, kPalette);
}

/// A chunk whose checksum is wrong.
std::string damaged(std::string chunk) {
    chunk.back() ^= 1;
    return chunk;
}

/// The image data of a white picture, unfiltered.
std::string whiteRows(int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) rows += '\0' + std::string(std::size_t{4} * width, '\xff');
    return rows;
}

std::string jpegSegment(std::uint8_t marker, const std::string& body) {
    return std::string{'\xff', static_cast<char>(marker)} + bigEndian(body.size() + 2).substr(2) + body;
}

constexpr std::uint8_t kBaseline = 0xc0, kProgressive = 0xc2, kArithmetic = 0xc9, kArithmeticProgressive = 0xca;

/// A JPEG of flat grey blocks, whose Huffman tables code the difference 0 and the end of a block, or a run of 16,384
/// ends for a progressive one, as the bit 0. `scans` are its scan headers and their data, and `before` its segments
/// before the frame. Of three components, the first has four blocks to the others' one.
std::string greyJpeg(std::uint16_t width, std::uint16_t height, std::uint8_t frame, const std::string& scans,
                     const std::string& before = "", int components = 1) {
    const bool progressive = frame == kProgressive || frame == kArithmeticProgressive;
    std::string layout = "\x08" + bigEndian(std::uint32_t{height} << 16 | width) + static_cast<char>(components);
    for (int i = 1; i <= components; ++i)
        layout += std::string{static_cast<char>(i), components == 1 || i > 1 ? '\x11' : '\x22', '\0'};
    return "\xff\xd8" + before + jpegSegment(0xdb, std::string(1, '\0') + std::string(64, '\1')) +
           jpegSegment(frame, layout) + jpegSegment(0xc4, std::string("\x00\x01", 2) + std::string(16, '\0')) +
           jpegSegment(0xc4, "\x10\x01" + std::string(15, '\0') + (progressive ? "\xe0" : std::string(1, '\0'))) +
           scans + "\xff\xd9";
}

/// `approximation` is the bit that an earlier scan of these coefficients stopped at, and the one that this one does.
std::string jpegScan(std::uint8_t first, std::uint8_t last, const std::string& data, int components = 1,
                     std::uint8_t approximation = 0) {
    std::string header(1, static_cast<char>(components));
    for (int i = 1; i <= components; ++i) header += std::string{static_cast<char>(i), '\0'};
    header += std::string{static_cast<char>(first), static_cast<char>(last), static_cast<char>(approximation)};
    return jpegSegment(0xda, header) + data;
}

/// A JPEG of one colour that libjpeg writes as CMYK or YCCK with Adobe's marker, from inks stored as Adobe stores them,
/// inverted.
std::string inkedJpeg(J_COLOR_SPACE space, std::array<std::uint8_t, 4> inverted) {
    std::vector<JSAMPLE> samples;
    for (int pixel = 0; pixel < 16 * 16; ++pixel) samples.insert(samples.end(), inverted.begin(), inverted.end());
    return test::writeJpeg(16, 16, 4, JCS_CMYK, samples, [space](jpeg_compress_struct& info) {
        jpeg_set_colorspace(&info, space);
        jpeg_set_quality(&info, 100, TRUE);
        EXPECT_TRUE(info.write_Adobe_marker);
    });
}

/// A flat grey picture of 128 x 128 as libjpeg writes it with a restart mark after each MCU of 16 x 16, with each mark
/// as `rewrite` gives it from the number of marks before it and its own two bytes.
std::string restartedJpeg(const std::function<std::string(int before, const std::string& mark)>& rewrite) {
    const std::string written = test::writeJpeg(128, 128, 3, JCS_RGB, std::vector<JSAMPLE>(128 * 128 * 3, 128),
                                                [](jpeg_compress_struct& info) { info.restart_interval = 1; });
    const std::size_t scan = written.find("\xff\xda");
    std::string rewritten = written.substr(0, scan);
    int marks = 0;
    // In coded data a 0xff is followed by a stuffed zero or by a marker.
    for (std::size_t i = scan; i < written.size(); ++i) {
        const auto next = static_cast<std::uint8_t>(i + 1 < written.size() ? written[i + 1] : 0);
        if (written[i] != '\xff' || next < 0xd0 || next > 0xd7) {
            rewritten += written[i];
            continue;
        }
        rewritten += rewrite(marks++, written.substr(i++, 2));
    }
    EXPECT_EQ(marks, 63);
    return rewritten;
}

/// A grey picture of 1024 x 1024 that libjpeg writes in a few kilobytes.
std::string greyPicture() {
    return test::writeJpeg(1024, 1024, 1, JCS_GRAYSCALE, std::vector<JSAMPLE>(1024 * 1024, 128),
                           [](jpeg_compress_struct&) {});
}

/// Writes the file, with so many bytes more that are never written, and then `after`.
void write(const std::string& path, const std::string& bytes, std::uintmax_t hole = 0,
           const std::string& after = pngChunk("IEND", "")) {
    files::replace(path, bytes);
    if (hole == 0) return;
    std::filesystem::resize_file(path, bytes.size() + hole);
    std::ofstream(path, std::ios::binary | std::ios::app) << after;
}

/// A black 4094 x 4094 picture of 1-bit greys, whose image data deflate to a few kilobytes, after a private note of so
/// many bytes: the file up to the note's data, and what follows that data.
std::pair<std::string, std::string> afterALongNote(std::uint32_t noteBytes) {
    const std::string note = bigEndian(noteBytes) + "prIv";
    const std::string zeros(1 << 20, '\0');
    auto sum = crc32(0, reinterpret_cast<const Bytef*>(note.data() + 4), 4);
    for (std::uint32_t done = 0; done < noteBytes; done += zeros.size())
        sum = crc32(sum, reinterpret_cast<const Bytef*>(zeros.data()),
                    std::min<std::uint32_t>(zeros.size(), noteBytes - done));
    const std::string rows(std::size_t{4094} * (1 + 4094 / 8 + 1), '\0');
    return {pngStart(4094, 4094, 1, 0) + note,
            bigEndian(sum) + pngChunk("IDAT", deflated(rows)) + pngChunk("IEND", "")};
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
    /// Bytes that follow, never written, and then `afterHole`.
    std::uintmax_t hole = 0;
    std::string afterHole = pngChunk("IEND", "");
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
    // Image data whose checksum is wrong, and image data that claims to be longer than the file.
    std::string misread = png(40, 40, whiteRows(40, 40));
    misread[misread.size() - 12 - 1] ^= 1;
    // A zlib stream of 40 white rows whose checksum is wrong, one cut before its checksum, and one that ends before
    // data that follow in a chunk of their own.
    const std::string white40 = deflated(whiteRows(40, 40));
    const std::string wronglyChecked = white40.substr(0, white40.size() - 1) + static_cast<char>(white40.back() ^ 1);
    const auto ofData = [](const std::string& chunks) { return pngStart(40, 40) + chunks + pngChunk("IEND", ""); };
    // A black pixel of RGB, and what follows its image data.
    const auto blackThen = [](const std::string& chunks) {
        return pngStart(1, 1, 8, 2) + pngChunk("IDAT", deflated(std::string(4, '\0'))) + chunks + pngChunk("IEND", "");
    };
    const std::string colourless = pngChunk("tRNS", std::string(6, '\0'));
    std::string overlong = png(4094, 4094, std::string(64, '\0'));
    overlong.replace(33, 4, bigEndian(0xfffffff0));
    // 64 MB of zeros, in 64 kB.
    const std::string bomb = deflated(std::string(64 << 20, '\0'));
    // A first scan of a bit for each block, then scans that each end every block again in two bytes.
    constexpr int kBlocks = 1280 / 8 * 768 / 8;
    std::string manyScans = jpegScan(0, 0, std::string(kBlocks / 8, '\0'));
    for (int i = 0; i < 100'000; ++i) manyScans += jpegScan(1, 63, std::string("\x00\x01", 2));
    // Scans too short for their blocks, which are followed by more than a bit for each: a note, bytes after the end
    // mark, or what would do for the smaller components alone.
    const std::string shortScan = jpegScan(0, 63, std::string(100, '\0'));
    const std::string noted = greyJpeg(4094, 4094, kBaseline, shortScan + jpegSegment(0xfe, std::string(33'000, 'n')));
    const std::string trailed = greyJpeg(4094, 4094, kBaseline, shortScan) + std::string(33'000, 'x') + "\xff\xd9";
    const std::string chromaOnly =
        greyJpeg(4094, 4094, kBaseline, jpegScan(0, 63, std::string(16'384, '\0'), 3), "", 3);
    const auto [beforeNote, afterNote] = afterALongNote(256 << 20);
    std::filesystem::create_directory(folder + "/app");

    const std::vector<Damaged> pictures = {
        {"empty.png", "", true, "it is empty"},
        {"text.png", "not a picture at all", true, "it is not a PNG or JPEG picture"},
        {"cut.png", flag.substr(0, flag.size() / 2), true, "it is cut short"},
        {"cut.jpg", "\xff\xd8\xff\xe0\x10", true, "it is cut short"},
        {"huge.png", std::string(flag).replace(16, 4, bigEndian(0x7f000000)), true, "it is too large"},
        {"wide.png", png(4095, 1, std::string(1 + 4095 * 4, '\0')), true, "it is too large, 4095 x 1"},
        {"wide.jpg", greyJpeg(4095, 8, kBaseline, jpegScan(0, 63, std::string(512 * 2 / 8, '\0'))), true,
         "it is too large, 4095 x 8"},
        {"hole.png", flag, true, "it is far larger than its pixels can need", std::uintmax_t{256} << 20},
        {"private.png", beforeNote, true, "it is far larger than its pixels can need", std::uintmax_t{256} << 20,
         afterNote},
        {"sizeless.png", png(0, 0, ""), true, "its header gives no size"},
        {"arithmetic.jpg", greyJpeg(4094, 4094, kArithmetic, jpegScan(0, 63, "")), true, "coded arithmetically"},
        {"arithmetic-progressive.jpg", greyJpeg(4094, 4094, kArithmeticProgressive, jpegScan(0, 0, "")), true,
         "coded arithmetically"},
        {"deep.jpg", deep, true, "precision 12"},
        {"scrambled.png", scrambled, false, ""},
        {"misread.png", misread, false, "checksum"},
        {"endless.png", std::string(flag).insert(33, endless), true, "it is cut short"},
        {"overlong.png", overlong, true, "it is cut short"},
        {"rows-past.png", png(40, 40, whiteRows(40, 41)), false, "its image data go on past its last row"},
        {"wrongly-checked.png", ofData(pngChunk("IDAT", wronglyChecked)), false,
         "its image data are damaged: incorrect data check"},
        {"unended.png", ofData(pngChunk("IDAT", white40.substr(0, white40.size() - 4))), false,
         "its image data end before their checksum"},
        {"data-past.png", ofData(pngChunk("IDAT", white40) + pngChunk("IDAT", "x")), false,
         "its image data go on past their end"},
        {"broken-up.png",
         ofData(pngChunk("IDAT", white40.substr(0, 9)) + pngChunk("tEXt", std::string("a\0b", 3)) +
                pngChunk("IDAT", white40.substr(9))),
         false, "its image data are broken up by other chunks"},
        {"past-palette.png", onePaletteIndex(2, 200), false, "colour 200 of a palette of 2"},
        {"last-past-palette.png", onePaletteIndex(255, 255), false, "colour 255 of a palette of 255"},
        {"transparency.png", onePaletteIndex(2, 0, damaged(pngChunk("tRNS", std::string(1, '\0')))), false,
         "its transparency is damaged"},
        {"transparency-past-palette.png", onePaletteIndex(1, 0, pngChunk("tRNS", std::string(2, '\0'))), false,
         "its transparency has more entries than its palette"},
        {"empty-transparency.png", onePaletteIndex(1, 0, pngChunk("tRNS", "")), false, "its transparency is empty"},
        {"short-transparency.png", png(1, 1, std::string(4, '\0'), pngChunk("tRNS", std::string(2, '\0')), 8, 2), false,
         "its transparency is not one colour"},
        {"late-palette.png",
         png(1, 1, std::string(4, '\0'),
             pngChunk("tRNS", std::string(6, '\0')) + pngChunk("PLTE", std::string(3, '\0')), 8, 2),
         false, "its transparency comes before its palette"},
        {"transparencies.png", png(1, 1, std::string(4, '\0'), colourless + colourless, 8, 2), false,
         "it has two transparencies"},
        {"late-transparency.png", blackThen(colourless), false, "its transparency comes after its image data"},
        {"later-palette.png", blackThen(pngChunk("PLTE", std::string(3, '\0'))), false,
         "its palette comes after its image data"},
        {"deep-transparency.png", png(1, 1, std::string(2, '\0'), pngChunk("tRNS", std::string("\x01\x00", 2)), 8, 0),
         false, "its transparent colour has samples deeper than its pixels"},
        {"half.jpg", halfBackdrop, false, "premature end of data segment"},
        {"halved.jpg", backdrop.substr(0, backdrop.size() / 2), false, "it is cut short"},
        {"begun.jpg", backdrop.substr(0, backdrop.find("\xff\xda") + 1000), false, "it is cut short"},
        {"unended.jpg", backdrop.substr(0, backdrop.size() - 2), false, "it is cut short"},
        {"resync.jpg",
         restartedJpeg([](int before, const std::string& mark) { return before == 4 ? "\xff\xd0" : mark; }), false,
         "found marker 0xd0 instead of RST4"},
        // Room for the worst that its coded data can hold and 16 MB more, 23 MB in all, where 16 bytes for each pixel
        // would allow 33.
        {"appended.jpg", greyPicture(), true, "it is far larger than its pixels can need", std::uintmax_t{24} << 20},
        {"extraneous.jpg", std::string(backdrop).insert(backdrop.size() - 2, 64, '\x12'), false,
         "extraneous bytes before marker"},
        {"scans.jpg", greyJpeg(1280, 768, kProgressive, manyScans), false, "it has more scans than any real picture"},
        {"note.png", png(40, 40, pixels40, pngChunk("zTXt", std::string("note\0\0", 6) + bomb)), false, "limits"},
        {"profile.png", png(40, 40, pixels40, pngChunk("iCCP", std::string("colours\0\0", 9) + bomb)), false, "limits"},
        {"claim.png", png(4094, 4094, ""), false, "too short to hold the pixels"},
        {"claim.jpg", greyJpeg(4094, 4094, kBaseline, jpegScan(0, 63, "")), false, "too short to hold the pixels"},
        {"noted.jpg", noted, false, "too short to hold the pixels"},
        {"trailed.jpg", trailed, false, "too short to hold the pixels"},
        {"chroma.jpg", chromaOnly, false, "too short to hold the pixels"},
        // The cross-promotion's picture, which another app hands over by its path.
        {folder + "/app/promotion.png", png(40, 40, pixels40, pngChunk("zTXt", std::string("note\0\0", 6) + bomb)),
         false, "limits"},
        {folder + "/app/hole.png", flag, true, "it is far larger than its pixels can need", std::uintmax_t{256} << 20},
    };
    // The driver's own memory settles over the first frames.
    for (int frame = 0; frame < 3; ++frame) shoot();
    PeakMemory peak;
    std::clock_t start = 0;
    const auto measureFromHere = [&] {
        log.clear();
        peak.restart();
        start = std::clock();
    };
    // Bounds that hold under the sanitizers, far below what each would cost unchecked.
    const auto expectItCostLittle = [&] {
        EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 3) << "of processor time";
        EXPECT_LT(kPeakIsMeasured ? peak.megabytes() : 0, 40);
    };
    for (const Damaged& picture : pictures) {
        SCOPED_TRACE(picture.name);
        write(picture.name.starts_with('/') ? picture.name : folder + '/' + picture.name, picture.bytes, picture.hole,
              picture.afterHole);
        measureFromHere();
        testing::internal::CaptureStderr();
        Sprite* sprite = scene->add<Sprite>(picture.name, Point{100, 100});
        EXPECT_EQ(sprite->size() == Size{}, picture.atLoad);
        EXPECT_EQ(shoot().at(100, 100), kDark);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        expectItCostLittle();
        const std::string said = "missing asset " + picture.name + ": ";
        EXPECT_THAT(log, ElementsAre(AllOf(StartsWith(said), HasSubstr(picture.why))));
        EXPECT_GT(log.empty() ? 0 : log[0].size(), said.size() + 5) << "why is told";
        sprite->removeFromParent();
    }

    // A picture of the pack that grows far larger between its loading and its drawing is read no further than its
    // size allows.
    write(folder + "/grown.png", flag);
    Sprite* grown = scene->add<Sprite>("grown.png", Point{100, 100});
    write(folder + "/grown.png", flag, std::uintmax_t{256} << 20);
    measureFromHere();
    EXPECT_EQ(shoot().at(100, 100), kDark);
    expectItCostLittle();
    EXPECT_THAT(log, ElementsAre("missing asset grown.png: it is far larger than its pixels can need"));
    grown->removeFromParent();

    // A file that is not there is only missing.
    log.clear();
    EXPECT_EQ(scene->add<Sprite>("absent.png", Point{100, 100})->size(), Size{});
    EXPECT_THAT(log, ElementsAre("missing asset absent.png"));
}

struct Valid {
    std::string name;
    std::string bytes;
    Size size;
    Rgba shown;
    std::uintmax_t hole = 0;
};

// Next to each rule that refuses a picture, pictures that it must let through, which show as they are.
TEST_F(Drawing, PicturesThatKeepTheRulesOfTheHostileOnesShowAsTheyAre) {
    const Rgba grey{128, 128, 128};
    const std::string scan16 = jpegScan(0, 63, std::string(16 * 16 * 2 / 8, '\0'));
    // A restart mark after every 16 blocks, which is 4 bytes of data.
    std::string restarted = jpegSegment(0xdd, std::string("\x00\x10", 2));
    std::string intervals;
    for (int i = 0; i < 16; ++i) {
        intervals += std::string(4, '\0');
        if (i < 15) intervals += std::string{'\xff', static_cast<char>(0xd0 + i % 8)};
    }
    // Each of 64 coefficients first to its fourth bit, and then a bit at a time: 256 scans.
    std::string refined;
    for (int coefficient = 0; coefficient < 64; ++coefficient) {
        for (const std::uint8_t approximation : {0x03, 0x32, 0x21, 0x10}) {
            const bool dc = coefficient == 0;
            refined += jpegScan(coefficient, coefficient, dc ? std::string(64 / 8, '\0') : std::string("\x00\x01", 2),
                                1, approximation);
        }
    }
    std::string filled = greyJpeg(128, 128, kBaseline, scan16.substr(0, scan16.size()) + "\xff");
    filled.insert(filled.find("\xff\xc0"), "\xff\xff");
    const std::string white40 = whiteRows(40, 40);
    // What phones and editors leave after the end mark: notes of every byte, and a second picture.
    const std::string backdrop = *files::read("CharacterSelectionBG.jpg");
    const Pixels backdropPixels = image_file::decode(backdrop).value();
    const std::uint8_t* corner =
        &backdropPixels.rgba[std::size_t{4} * backdropPixels.width * (backdropPixels.height - 1)];
    const Rgba backdropCorner{corner[0], corner[1], corner[2]};
    std::string notes;
    for (int i = 0; i < 64 << 10; ++i) notes += static_cast<char>(i * 131);

    const std::vector<Valid> pictures = {
        {"filled.jpg", filled, {128, 128}, grey},
        {"jfif2.jpg",
         greyJpeg(128, 128, kBaseline, scan16, jpegSegment(0xe0, std::string("JFIF\0\x02\x01\0\0\x01\0\x01\0\0", 14))),
         {128, 128},
         grey},
        {"restarted.jpg", greyJpeg(128, 128, kBaseline, jpegScan(0, 63, intervals), restarted), {128, 128}, grey},
        {"padded.jpg", restartedJpeg([](int, const std::string& mark) { return '\xff' + mark; }), {128, 128}, grey},
        {"trailer.jpg", backdrop + notes, {1280, 768}, backdropCorner},
        {"twice.jpg", backdrop + greyPicture(), {1280, 768}, backdropCorner, std::uintmax_t{4} << 20},
        {"moving.jpg", greyPicture(), {1024, 1024}, grey, std::uintmax_t{20} << 20},
        {"refined.jpg", greyJpeg(64, 64, kProgressive, refined), {64, 64}, grey},
        {"widest.jpg", greyJpeg(4094, 8, kBaseline, jpegScan(0, 63, std::string(512 * 2 / 8, '\0'))), {4094, 8}, grey},
        {"widest.png", png(4094, 1, whiteRows(4094, 1)), {4094, 1}, kLit},
        {"noted.png",
         png(40, 40, white40, pngChunk("tEXt", "note" + std::string(1, '\0') + std::string((4 << 20) - 1024, 'n'))),
         {40, 40},
         kLit},
        {"damaged-note.png",
         png(40, 40, white40, damaged(pngChunk("tEXt", std::string("note\0text", 9)))),
         {40, 40},
         kLit},
        {"trailed.png", png(40, 40, white40) + std::string(2048, 'x'), {40, 40}, kLit},
        {"last-colour.png", onePaletteIndex(255, 254), {1, 1}, {254, 254, 254}},
        {"idle.png", png(40, 40, white40), {40, 40}, kLit, std::uintmax_t{8} << 20},
        {folder + "/idle.png", png(40, 40, white40), {40, 40}, kLit, std::uintmax_t{8} << 20},
        {"cmyk.jpg", inkedJpeg(JCS_CMYK, {255, 127, 0, 191}), {16, 16}, {191, 95, 0}},
        {"ycck.jpg", inkedJpeg(JCS_YCCK, {255, 127, 0, 191}), {16, 16}, {191, 95, 0}},
    };
    // Blue, where a picture that does not show, or shows transparent, lets it through.
    addSquare(*scene, {100, 100}, Color{0, 0, 255});
    for (const Valid& picture : pictures) {
        SCOPED_TRACE(picture.name);
        write(picture.name.starts_with('/') ? picture.name : folder + '/' + picture.name, picture.bytes, picture.hole);
        log.clear();
        Sprite* sprite = scene->add<Sprite>(picture.name, Point{100, 100});
        sprite->setAnchor({0, 0});
        EXPECT_EQ(sprite->size(), picture.size);
        EXPECT_EQ(shoot().at(100, 100), picture.shown);
        EXPECT_THAT(log, ElementsAre());
        sprite->removeFromParent();
    }
}

// Whatever reaches the decoder, however it was measured.
TEST(PictureFile, TheDecoderItselfRefusesASideLongerThanTheGameDraws) {
    for (const std::uint16_t width : {4094, 4095}) {
        const std::string png4 = png(width, 1, std::string(1 + std::size_t{4} * width, '\0'));
        const std::string jpeg = greyJpeg(width, 8, kBaseline, jpegScan(0, 63, std::string(512 * 2 / 8, '\0')));
        for (const std::string& file : {png4, jpeg}) {
            SCOPED_TRACE(testing::Message() << width << (file == jpeg ? " JPEG" : " PNG"));
            std::string failure;
            const auto pixels = image_file::decode(file, failure);
            EXPECT_EQ(pixels.has_value(), width == 4094);
            EXPECT_EQ(pixels ? pixels->width : 0, width == 4094 ? 4094 : 0);
            EXPECT_THAT(failure, width == 4094 ? ""
                                               : "it is too large, 4095 x " + std::string(file == jpeg ? "8" : "1") +
                                                     " where a side may be at most 4094");
        }
    }
}

// However much a file has grown since the loader weighed it. The grey picture's coded data may take 7 MB at worst.
TEST(PictureFile, TheDecoderItselfRefusesAJpegFarLargerThanItsPixelsCanNeed) {
    for (const std::size_t after : {std::size_t{20} << 20, std::size_t{24} << 20}) {
        SCOPED_TRACE(after);
        std::string failure;
        const auto pixels = image_file::decode(greyPicture() + std::string(after, '\0'), failure);
        EXPECT_EQ(pixels.has_value(), after == std::size_t{20} << 20);
        EXPECT_EQ(failure, pixels ? "" : "it is far larger than its pixels can need");
    }
}

/// Samples of 0 or 255 at random, which give DCT coefficients as large as any picture's.
std::vector<JSAMPLE> extremes(std::size_t count) {
    std::mt19937 random(7);
    std::vector<JSAMPLE> samples(count);
    for (JSAMPLE& sample : samples) sample = random() % 2 == 0 ? 0 : 255;
    return samples;
}

/// Gives each of the table's symbols a code of 16 bits, the longest there is.
void codeInSixteenBits(JHUFF_TBL& table) {
    int symbols = 0;
    for (int length = 1; length <= 16; ++length) {
        symbols += table.bits[length];
        table.bits[length] = 0;
    }
    table.bits[16] = static_cast<UINT8>(symbols);
}

// The largest that an encoder writes, at quality 100, without subsampling and with the longest codes, or progressive
// with a restart mark after each MCU, fits in the room that the loader allows for coded data, notes aside.
TEST(PictureFile, TheLargestPicturesThatEncodersWriteFitTheRoomForCodedData) {
    const auto fullColour = [](bool progressive) {
        return [progressive](jpeg_compress_struct& info) {
            jpeg_set_quality(&info, 100, TRUE);
            for (int i = 0; i < info.num_components; ++i)
                info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
            if (progressive) {
                jpeg_simple_progression(&info);
                info.restart_interval = 1;
                return;
            }
            for (JHUFF_TBL* table : {info.dc_huff_tbl_ptrs[0], info.dc_huff_tbl_ptrs[1], info.ac_huff_tbl_ptrs[0],
                                     info.ac_huff_tbl_ptrs[1]})
                codeInSixteenBits(*table);
        };
    };
    const std::vector<JSAMPLE> samples = extremes(std::size_t{1280} * 768 * 3);
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "sequential");
        const std::string file = test::writeJpeg(1280, 768, 3, JCS_RGB, samples, fullColour(progressive));
        std::string failure;
        const auto measured = image_file::measure(file, failure);
        ASSERT_TRUE(measured) << failure;
        EXPECT_GT(measured->mostBytes - (std::uint64_t{16} << 20), file.size());
    }
}

/// A zlib stream in deflate's fixed codes, which spend 9 bits on each byte from 144 on, as some encoders write all
/// they write, cut where each row ends if it is flushed there, as an encoder that shows each row as it comes does.
std::vector<std::string> fixedCodes(const std::vector<std::string>& rows, bool flushEachRow) {
    std::vector<std::string> out{std::string("\x78\x01", 2)};
    std::uint32_t bits = 0;
    int held = 0;
    const auto put = [&](std::uint32_t value, int length) {
        bits |= value << held;
        for (held += length; held >= 8; held -= 8, bits >>= 8) out.back() += static_cast<char>(bits);
    };
    // Codes go in from their top bit, all else from its lowest.
    const auto code = [&](std::uint32_t value, int length) {
        for (int bit = length - 1; bit >= 0; --bit) put(value >> bit & 1, 1);
    };
    uLong sum = adler32(0, nullptr, 0);
    for (const std::string& row : rows) {
        put(0b010, 3);
        for (const char byte : row) {
            const auto literal = static_cast<std::uint8_t>(byte);
            literal < 144 ? code(0x30 + literal, 8) : code(0x190 + literal - 144, 9);
        }
        code(0, 7);
        sum = adler32(sum, reinterpret_cast<const Bytef*>(row.data()), row.size());
        if (!flushEachRow) continue;
        // An empty stored block, which ends on a byte.
        put(0, 3);
        put(0, (8 - held) % 8);
        out.back() += std::string("\0\0\xff\xff", 4);
        out.emplace_back();
    }
    put(0b011, 3);
    code(0, 7);
    put(0, (8 - held) % 8);
    out.back() += bigEndian(sum);
    return out;
}

struct Costly {
    std::string name;
    std::uint32_t width, height;
    char depth;
    bool interlaced, flushEachRow;
};

/// The rows of these pixels as a PNG stores them, unfiltered.
std::vector<std::string> pngRows(const Costly& picture, const std::vector<std::string>& pixels) {
    // Each pass of an interlaced picture is a picture of its own, of a pixel of every so many.
    using Pass = std::array<std::uint32_t, 4>;
    const std::vector<Pass> passes = picture.interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    std::vector<std::string> rows;
    for (const auto& [left, top, step, down] : passes) {
        for (std::uint32_t y = top; y < picture.height && left < picture.width; y += down) {
            rows.emplace_back(1, '\0');
            for (std::uint32_t x = left; x < picture.width; x += step) rows.back() += pixels[y * picture.width + x];
        }
    }
    return rows;
}

// Noise of the bytes that cost fixed codes most, in image data chunks of a kilobyte or of a row, after as many notes
// as the decoder keeps: as large as a valid picture of its size comes, which must still be shown.
TEST(PictureFile, APictureAsLargeAsAValidOneOfItsSizeComesIsMeasuredAndDecoded) {
    const std::vector<Costly> pictures = {
        {"8-bit RGBA", 1024, 64, 8, false, false},
        {"16-bit RGBA", 512, 64, 16, false, false},
        {"interlaced", 1024, 64, 8, true, false},
        {"a chunk a row", 64, 1024, 8, false, true},
        {"interlaced, a chunk a row", 64, 1024, 8, true, true},
    };
    // libspng keeps 8 MB of notes, less some bytes for each.
    const std::string notes = pngChunk("tEXt", std::string("note\0", 5) + std::string((8 << 20) - 1024, 'n'));
    std::minstd_rand random(7);
    for (const Costly& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const int sampleBytes = picture.depth / 8;
        std::vector<std::string> pixels(std::size_t{picture.width} * picture.height);
        std::vector<std::uint8_t> expected;
        for (std::string& pixel : pixels) {
            for (int byte = 0; byte < 4 * sampleBytes; ++byte) pixel += static_cast<char>(144 + random() % 112);
            for (int channel = 0; channel < 4; ++channel) expected.push_back(pixel[channel * sampleBytes]);
        }
        std::string file = pngStart(picture.width, picture.height, picture.depth, kRgba, picture.interlaced) + notes;
        for (const std::string& piece : fixedCodes(pngRows(picture, pixels), picture.flushEachRow)) {
            for (std::size_t at = 0; at < piece.size(); at += 1024) file += pngChunk("IDAT", piece.substr(at, 1024));
        }
        file += pngChunk("IEND", "");

        std::string failure;
        const auto measured = image_file::measure(file, failure);
        EXPECT_EQ(measured ? measured->size : Size{}, (Size{float(picture.width), float(picture.height)})) << failure;
        const auto decoded = image_file::decode(file, failure);
        EXPECT_EQ(failure, "");
        EXPECT_TRUE(decoded && decoded->rgba == expected);
    }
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
