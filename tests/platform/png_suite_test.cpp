// The PNG test suite that Debian ships among libsixel's examples: pictures of every colour type, depth, filter,
// interlacing, chunk order and odd size, and some that are damaged on purpose, whose names start with an x.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/drawing_fixture.h"
#include "support/png_reference.h"

namespace mq {
namespace {

const std::filesystem::path kSuite = "/usr/share/doc/libsixel-examples/examples/images/pngsuite";

struct SuitePicture {
    std::string path;
    std::string name;
    bool damaged;
};

std::vector<SuitePicture> suitePictures() {
    std::vector<SuitePicture> pictures;
    if (!std::filesystem::is_directory(kSuite)) return pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSuite)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            pictures.push_back({entry.path(), name, name.starts_with('x')});
    }
    std::ranges::sort(pictures, {}, &SuitePicture::name);
    return pictures;
}

/// Each picture sits in the top-left corner of a cell of its own, a little in from its edges.
constexpr int kCell = 48, kMargin = 4, kColumns = 1024 / kCell;

struct Backdrop {
    const char* name;
    int level;
};

/// How a picture shows over an opaque backdrop of this grey, where it covers (x, y) of its cell.
int expectedAt(const std::optional<Pixels>& picture, int x, int y, int channel, int backdrop) {
    x -= kMargin;
    y -= kMargin;
    if (!picture || x < 0 || y < 0 || x >= picture->width || y >= picture->height) return backdrop;
    const std::uint8_t* pixel = &picture->rgba[4 * (static_cast<std::size_t>(y) * picture->width + x)];
    const double alpha = pixel[3] / 255.0;
    return static_cast<int>(std::lround(pixel[channel] * alpha + backdrop * (1 - alpha)));
}

/// What is wrong with the cell's pixels, if anything: how many are off by more than 1, and the first of them.
std::string differences(const Pixels& screen, int cell, const std::optional<Pixels>& expected,
                        const Backdrop& backdrop) {
    const int left = cell % kColumns * kCell, top = cell / kColumns * kCell;
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const std::uint8_t* shown = &screen.rgba[4 * (static_cast<std::size_t>(top + y) * screen.width + left + x)];
            bool off = false;
            for (int channel = 0; channel < 3; ++channel)
                off = off || std::abs(shown[channel] - expectedAt(expected, x, y, channel, backdrop.level)) > 1;
            if (off && wrong++ == 0) {
                first << " (the first at " << x - kMargin << ", " << y - kMargin << " shows " << int{shown[0]} << ' '
                      << int{shown[1]} << ' ' << int{shown[2]} << " for "
                      << expectedAt(expected, x, y, 0, backdrop.level) << ' '
                      << expectedAt(expected, x, y, 1, backdrop.level) << ' '
                      << expectedAt(expected, x, y, 2, backdrop.level) << ')';
            }
        }
    }
    if (wrong == 0) return "";
    return std::to_string(wrong) + " pixels are wrong over " + backdrop.name + first.str() + "; ";
}

// Each picture of the suite, put in the pack and loaded by its name, and loaded by its path as another app's picture
// is: a valid one shows as libpng reads it, over a dark and a light backdrop, and a damaged one is refused in a line
// that says why and shows nothing.
TEST_F(Drawing, EveryPictureOfThePngSuiteShowsAsLibpngReadsItOrIsRefusedInALine) {
    const std::vector<SuitePicture> pictures = suitePictures();
    ASSERT_EQ(std::ranges::count(pictures, false, &SuitePicture::damaged), 160) << "is libsixel-examples installed?";
    ASSERT_EQ(std::ranges::count(pictures, true, &SuitePicture::damaged), 14);
    std::vector<std::optional<Pixels>> references;
    for (const SuitePicture& picture : pictures) {
        const std::string bytes = files::read(picture.path).value();
        files::replace(folder + '/' + picture.name, bytes);
        test::PngReference reference(bytes);
        references.push_back(picture.damaged ? std::nullopt : reference.decode());
        ASSERT_TRUE(picture.damaged || references.back()) << picture.name << ": " << reference.failure();
    }

    auto* backdrop = scene->add<Sprite>("white.png", kCentre);
    backdrop->setScale(1024.0F / 40);
    for (const bool byPath : {false, true}) {
        log.clear();
        std::vector<Sprite*> sprites;
        for (int cell = 0; cell < static_cast<int>(pictures.size()); ++cell) {
            const SuitePicture& picture = pictures[cell];
            sprites.push_back(scene->add<Sprite>(byPath ? picture.path : picture.name));
            sprites.back()->setAnchor({0, 0});
            const int left = cell % kColumns * kCell + kMargin, top = cell / kColumns * kCell + kMargin;
            sprites.back()->setPosition(
                {static_cast<float>(left), static_cast<float>(768 - top) - sprites.back()->size().height});
        }
        std::vector<std::pair<Backdrop, Pixels>> shots;
        for (const Backdrop shade : {Backdrop{"black", 0}, Backdrop{"white", 255}}) {
            backdrop->setVisible(shade.level != 0);
            shots.emplace_back(shade, screen::snapshot(1024, 768));
        }

        std::map<std::string, std::vector<std::string>> said;
        for (const std::string& line : log) {
            const std::size_t colon = line.find(": ");
            said[line.substr(0, colon)].push_back(line);
        }
        for (int cell = 0; cell < static_cast<int>(pictures.size()); ++cell) {
            const SuitePicture& picture = pictures[cell];
            const std::string& name = byPath ? picture.path : picture.name;
            std::string wrong;
            for (const auto& [shade, shot] : shots) wrong += differences(shot, cell, references[cell], shade);
            const std::vector<std::string> lines = said["missing asset " + name];
            said.erase("missing asset " + name);
            if (picture.damaged) {
                EXPECT_EQ(wrong, "") << name << " shows something";
                EXPECT_EQ(lines.size(), 1U) << name << " is not refused in a line";
                EXPECT_GT(lines.empty() ? 0 : lines[0].size(), ("missing asset " + name + ": ").size() + 5)
                    << name << ": why is told";
            } else {
                EXPECT_EQ(wrong, "") << name << " is not shown right";
                EXPECT_THAT(lines, testing::ElementsAre()) << name << " is refused";
                const Pixels& reference = *references[cell];
                EXPECT_EQ(sprites[cell]->size(),
                          (Size{static_cast<float>(reference.width), static_cast<float>(reference.height)}))
                    << name;
            }
        }
        EXPECT_THAT(said, testing::ElementsAre()) << "nothing else is logged";
        for (Sprite* sprite : sprites) sprite->removeFromParent();
        stage().step();
    }
}

}  // namespace
}  // namespace mq
