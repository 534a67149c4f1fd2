// Plays every scene to its end and prints what it costs. scripts/measure runs it.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>

#include "game/game.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"
#include "support/walkthroughs.h"

namespace mq::test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 768;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return 1000 * Seconds(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

int drawWholeFrame() {
    const int drawCalls = screen::drawFrame(kWidth, kHeight).drawCalls;
    screen::finish();
    return drawCalls;
}

/// The time that a frame may take.
double twelveBlendedScreens() {
    TestGame game;
    game.start(SceneId::None);
    const TexturePtr veil =
        textures::fromPixels({kWidth, kHeight, std::vector<std::uint8_t>(4 * kWidth * kHeight, 128)});
    for (int i = 0; i < 12; ++i) {
        // Off the pixel grid, or they would be drawn without smoothing.
        game.layer().add<Sprite>(veil, kCentre + Point{0.2, 0})->setScaleX(kCanvas.width / kWidth);
    }
    std::vector<double> frames(60);
    for (double& frame : frames) frame = millisecondsOf(drawWholeFrame);
    return percentile(frames, 0.5);
}

/// The longest frame, each step drawn, from the map's last frame before the change into the scene to the end of its
/// fade, under half a second of fade as from the loading scene. Building the scene counts apart.
double longestFrameOfChange(const SceneEntry& scene) {
    TestGame game;
    game.start(SceneId::LevelScreen);
    for (int i = 0; i < 60; ++i) {
        stage().step();
        drawWholeFrame();
    }
    prepareFor(scene.id);
    game::jumpTo(scene.id, 0.5f);
    double longest = 0;
    while (stage().changingScene()) {
        longest = std::max(longest, millisecondsOf([] {
                               stage().step();
                               drawWholeFrame();
                           }));
    }
    return longest;
}

void measureScene(const SceneEntry& scene, double change) {
    constexpr std::size_t kStepsPerDrawnFrame = 20;
    TestGame game;
    Player player(game);
    game.start(SceneId::None);
    screen::release();
    drawWholeFrame();
    prepareFor(scene.id);
    const double build = millisecondsOf([&] { game::jumpTo(scene.id); });
    stage().step();
    const double firstFrame = millisecondsOf(drawWholeFrame);

    std::vector<double> work;
    std::vector<double> frames;
    int drawCalls = 0;
    player.step = [&] {
        if (game.scene() != scene.id) return stage().step();
        work.push_back(millisecondsOf([] {
            stage().step();
            Painter painter;
            stage().draw(painter);
        }));
        if (work.size() % kStepsPerDrawnFrame != 0) return;
        frames.push_back(work.back() + millisecondsOf([&] { drawCalls = std::max(drawCalls, drawWholeFrame()); }));
    };
    playScene(player);
    std::printf("| %-18s | %7.2f | %5d | %8.1f | %8.1f | %14.0f | %9.1f |\n", std::string(scene.name).c_str(),
                percentile(work, 0.99), drawCalls, percentile(frames, 0.5), build, firstFrame, change);
    std::fflush(stdout);
}

void playAllLevels(Player& player) {
    for (int level = 0; level < kLevelCount; ++level) playLevel(player, level);
}

void measureSpeed() {
    TestGame game;
    Player player(game);
    const double milliseconds = millisecondsOf([&] {
        game.start();
        playUntilMap(player);
        playAllLevels(player);
    });
    std::printf("The whole story without drawing: %.0f s of game time at %.0f times real time (at least 100)\n",
                game.now(), 1000 * game.now() / milliseconds);
}

/// A line of /proc/self/status, such as the peak "VmHWM:" or the present "VmRSS:", in megabytes.
double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

void printRound(const char* what, const std::vector<double>& megabytes, const std::string& target, bool met) {
    std::printf("%s:", what);
    for (const double each : megabytes) std::printf(" %.0f", each);
    std::printf(" MB (%s: %s)\n", target.c_str(), met ? "met" : "MISSED");
}

/// The peak comes as a scene changes, when both scenes' pictures are held. It grows until the memory allocator's heap
/// has its full size, by the third playthrough, with about half of it free between the blocks that stay, and the atlas
/// may then hold a page more or less. A leak shows as growth of what is held on the map after each playthrough, at its
/// least, once the map has been calm for long enough that pictures readied for frames that never came have let their
/// pixels go.
void measureMemory() {
    TestGame game;
    Player player(game);
    player.step = [steps = 0]() mutable {
        stage().step();
        if (++steps % 30 == 0) drawWholeFrame();
    };
    game.start();
    playUntilMap(player);
    std::vector<double> peaks;
    std::vector<double> held;
    for (int round = 0; round < 5; ++round) {
        playAllLevels(player);
        game.forget();
        peaks.push_back(megabytes("VmHWM:"));
        for (int frame = 0; frame < 90; ++frame) {
            stage().step();
            drawWholeFrame();
        }
        held.push_back(megabytes("VmRSS:"));
    }
    printRound("Peak memory after each playthrough", peaks,
               "at most 400 MB, and once the heap is full, the fifth within 5 % of the third",
               peaks[4] <= 400 && peaks[4] <= 1.05 * peaks[2]);
    // The least, since the atlas may hold a page more or less.
    const double early = std::min(held[0], held[1]);
    const double late = std::ranges::min(std::span(held).last(3));
    printRound("Memory held on the map after each playthrough", held,
               "where a leak would show, the least of the last three within 5 % of the least of the first two",
               late <= 1.05 * early);
}

void measureScenes(const std::string& pattern) {
    std::printf(
        "| %-18s | work ms | calls | frame ms | build ms | first frame ms | change ms "
        "|\n|---|---|---|---|---|---|---|\n",
        "scene");
    const double frameBudget = twelveBlendedScreens();
    std::printf("| %-18s | %7.2f | %5d | %8.1f | %8.1f | %14s | %9.1f |\n", "at most", 1.0, 100, frameBudget, 100.0, "",
                frameBudget);
    for (const SceneEntry& scene : game::scenes()) {
        if (matches(pattern, std::string(scene.name))) measureScene(scene, longestFrameOfChange(scene));
    }
}

}  // namespace
}  // namespace mq::test

/// With a pattern, only the table, for the scenes that fit it.
int main(int count, char** arguments) {
    if (count == 1) {
        mq::test::measureMemory();  // First, while the process has done nothing else.
        mq::test::measureSpeed();
        std::puts(
            "\nwork: step and draw list, 99th percentile; calls: the most in a frame; frame: median; first frame: "
            "without a fade;\nchange: the longest frame of a change from the map under half a second of fade\n");
    }
    mq::test::measureScenes(count > 1 ? arguments[1] : "*");
}
