// Whole frames of 1280 x 768 without a display, each timed until its last pixel is drawn.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/stage/stage.h"

namespace mq {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 768;
// Canvas units to one surface pixel across; openScene() scales only x by it.
constexpr float kSqueeze = kCanvas.width / kWidth;

/// An oval with a soft edge.
Pixels oval(int width, int height) {
    // The pixel bytes start out empty and are appended row by row, so the loops must run y outside
    // and x inside.
    Pixels pixels{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance from the middle, sampled at pixel centres: 0 in the middle and 1 where the
            // oval touches the picture's sides.
            const double reach = std::hypot((x + 0.5) / width - 0.5, (y + 0.5) / height - 0.5) / 0.5;
            // Opaque up to a reach of 0.75, then falling evenly to clear at 1: a reach of 0.875
            // gives 4 * 0.125 = 0.5, so alpha 127. The corners lie beyond 1, and the clamp keeps
            // them at 0.
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(4 * (1 - reach), 0.0, 1.0));
            pixels.rgba.insert(pixels.rgba.end(),
                               {255, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), alpha});
        }
    }
    return pixels;
}

/// Runs a scene and gives a node in it whose units are the surface's pixels.
Node& openScene() {
    auto layer = std::make_unique<Layer>();
    Node& root = *layer->add<Node>();
    root.setScaleX(kSqueeze);
    stage().replaceScene(std::move(layer));
    // The step brings the new scene on, so that the first frame drawn already shows it.
    stage().step();
    return root;
}

void timeFrames(benchmark::State& state, const std::function<void()>& move) {
    // One frame is drawn and finished before the loop, so that first-time work stays out of the
    // timings.
    screen::drawFrame(kWidth, kHeight);
    screen::finish();
    screen::FrameStats stats;
    for ([[maybe_unused]] auto frame : state) {
        move();
        stats = screen::drawFrame(kWidth, kHeight);
        screen::finish();
    }
    // Both counters tell of the last frame alone, not of an average.
    state.counters["draw calls"] = stats.drawCalls;
    state.counters["list ms"] = stats.listSeconds * 1000;
    stage().reset();
    screen::release();
}

/// The picture that both renderers draw: translucent sprites that drift over the surface.
class Swarm {
public:
    static constexpr int kCount = 5000;
    static constexpr int kSide = 32;
    static constexpr int kOpacity = 200;

    Swarm() {
        // The default seed gives the same numbers in each run, so both renderers get the same
        // swarm.
        std::mt19937 random;
        std::uniform_real_distribution<float> share;
        for (int i = 0; i < kCount; ++i) {
            centres_.emplace_back(share(random) * kWidth, share(random) * kHeight);
            // From 0 to 3 pixels a frame on each axis, and never negative.
            speeds_.emplace_back(share(random) * 3, share(random) * 3);
        }
    }

    // Each call moves sprite `i` on by one frame, so a frame must call it once for each index.
    Point move(int i) {
        const Point moved = centres_[i] + speeds_[i];
        // Since neither place nor speed is negative, fmod is enough to wrap: x = 1279 + 2.5 =
        // 1281.5 comes back in at 1.5.
        return centres_[i] = {std::fmod(moved.x, kWidth), std::fmod(moved.y, kHeight)};
    }

private:
    std::vector<Point> centres_;
    std::vector<Point> speeds_;
};

void swarmByOurRenderer(benchmark::State& state) {
    Node& root = openScene();
    const TexturePtr texture = textures::fromPixels(oval(Swarm::kSide, Swarm::kSide));
    for (int i = 0; i < Swarm::kCount; ++i) root.add<Sprite>(texture)->setOpacity(Swarm::kOpacity);
    // The closure is mutable because it owns the swarm, whose places carry over from frame to
    // frame.
    timeFrames(state, [swarm = Swarm(), sprites = root.children()]() mutable {
        for (int i = 0; i < Swarm::kCount; ++i) sprites[i]->setPosition(swarm.move(i));
    });
}

void swarmBySdlRenderer(benchmark::State& state) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, so no display is
    // needed.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0);
    // With -1 and no flags SDL picks the driver itself, so the label below records which one was
    // measured.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return state.SkipWithError(SDL_GetError());
    state.SetLabel(info.name);

    constexpr int kSide = Swarm::kSide;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, oval(kSide, kSide).rgba.data(), 4 * kSide);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The centres fall between pixels, so the copies need smoothing.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureAlphaMod(texture, Swarm::kOpacity);

    auto drawFrame = [&, swarm = Swarm()]() mutable {
        SDL_RenderClear(renderer);
        for (int i = 0; i < Swarm::kCount; ++i) {
            const Point centre = swarm.move(i);
            // SDL wants the top left corner with y downwards, while the swarm gives centres with y
            // upwards: a centre at (100, 700) puts the corner at (84, 52).
            const SDL_FRect place{centre.x - kSide / 2.0f, kHeight - centre.y - kSide / 2.0f, kSide, kSide};
            SDL_RenderCopyF(renderer, texture, nullptr, &place);
        }
        // Reading a pixel waits for the frame.
        const SDL_Rect corner{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    };
    // Untimed, like the first frame in timeFrames().
    drawFrame();
    for ([[maybe_unused]] auto frame : state) drawFrame();
    // This frees the renderer's texture too.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A software renderer works on threads of its own, so the process's time tells more than this thread's.
void inRealTime(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(swarmByOurRenderer)->Apply(inRealTime);
BENCHMARK(swarmBySdlRenderer)->Apply(inRealTime);

}  // namespace
}  // namespace mq
