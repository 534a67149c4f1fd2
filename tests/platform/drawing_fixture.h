#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/render/residency.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_state.h"
#include "platform/stage/stage.h"

namespace mq {

struct Rgba {
    int r, g, b, a = 255;

    /// Allows for the rounding of the graphics driver.
    bool operator==(const Rgba& other) const {
        return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b) + std::abs(a - other.a) <= 6;
    }
    friend void PrintTo(const Rgba& c, std::ostream* out) { *out << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a; }
};

inline constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kLit{255, 255, 255};
inline constexpr Rgba kDark{0, 0, 0}, kClear{0, 0, 0, 0};

/// Pixels, read with y up.
struct Shot {
    Pixels pixels;

    Rgba at(int x, int y) const {
        const auto* pixel = &pixels.rgba.at(4 * ((pixels.height - 1 - y) * pixels.width + x));
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    /// Around all pixels of the colour within the region.
    Rect boxOf(Rgba color, Rect region) const {
        Point low{1e6, 1e6}, high;
        for (int y = region.bottom(); y < region.top(); ++y) {
            for (int x = region.left(); x < region.right(); ++x) {
                if (at(x, y) != color) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return high == Point{} ? Rect{} : Rect{low, {high.x - low.x, high.y - low.y}};
    }
};

/// A running scene on an empty atlas, and a scratch folder with three pictures of 40 x 40: "white.png"; "flag.png",
/// which is red and green over blue and white; and "wedge.png", whose alpha is 0, 128 and 255 in a quarter, a quarter
/// and a half from the left.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        residency::evictAll();
        ASSERT_TRUE(mkdtemp(folder.data()));
        files::setSearchPaths({folder, MARQUELLE_PACK});
        logging::setSink([this](logging::Level, const std::string& line) { log.push_back(line); });
        paint("white.png", 40, 40, [](int, int) { return kLit; });
        paint("flag.png", 40, 40,
              [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kLit); });
        paint("wedge.png", 40, 40, [](int x, int) { return Rgba{255, 255, 255, x < 10 ? 0 : x < 20 ? 128 : 255}; });
        auto layer = std::make_unique<Layer>();
        scene = layer.get();
        stage().replaceScene(std::move(layer));
        stage().step();
    }

    void TearDown() override {
        stage().reset();
        textures::emptyCache();
        logging::setSink({});
        files::setSearchPaths({});
        std::filesystem::remove_all(folder);
    }

    /// `colorAt` counts y from the top.
    void paint(const std::string& name, int width, int height, const std::function<Rgba(int x, int y)>& colorAt) {
        Pixels pixels{width, height, std::vector<std::uint8_t>(4 * width * height)};
        std::uint8_t* out = pixels.rgba.data();
        for (int i = 0; i < width * height; ++i) {
            const auto [r, g, b, a] = colorAt(i % width, i / width);
            for (const int channel : {r, g, b, a}) *out++ = channel;
        }
        ASSERT_TRUE(screen::savePng(pixels, folder + '/' + name));
    }

    static Sprite* addSquare(Node& parent, Point position, Color color, float scale = 1) {
        auto* square = parent.add<Sprite>("white.png", position);
        square->setColor(color);
        square->setScale(scale);
        return square;
    }

    /// One pixel to a design unit.
    static Shot shoot() { return {screen::snapshot(1024, 768)}; }

    /// Has the workers ready these pictures for the scene that fades in next, and waits until they have, so that what
    /// the frames of the change find does not depend on how fast the workers are.
    static void readyForNextScene(const std::vector<TexturePtr>& pictures) {
        for (const TexturePtr& picture : pictures) residency::prepareAhead(picture, residency::Wanted::WithNextScene);
        const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (const TexturePtr& picture : pictures) {
            while (picture->ahead && decoding::progressOf(*picture->ahead) == decoding::Progress::Waiting) {
                ASSERT_LT(std::chrono::steady_clock::now(), patience) << "the workers never readied " << picture->name;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    std::string folder = testing::TempDir() + "drawing-XXXXXX";
    std::vector<std::string> log;
    Layer* scene = nullptr;
};

}  // namespace mq
