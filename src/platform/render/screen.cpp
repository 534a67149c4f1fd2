#include "platform/render/screen.h"

#include <chrono>
#include <span>

#include "platform/render/image_file.h"
#include "platform/render/renderer.h"
#include "platform/render/residency.h"
#include "platform/stage/stage.h"

namespace mq::screen {
namespace {

/// Takes the frames when there is no window. Never destroyed, since the drawing surface may be gone at exit.
std::optional<gpu::Sheet>& standIn() {
    static auto* const instance = new std::optional<gpu::Sheet>;
    return *instance;
}

/// What each frame may spend on placing the pictures of a scene that is fading in, before it shows.
constexpr std::chrono::duration<double> kPlacingAhead = std::chrono::milliseconds(2);

void prepareAhead(std::span<const Quad> quads, const Surface& surface, residency::Wanted wanted) {
    for (const TexturePtr& picture : picturesIn(quads, surface)) residency::prepareAhead(picture, wanted);
}

/// Its pictures are decoded by the workers and placed a few at a time while the scene before it fades out.
void readyComingScene(const Surface& surface) {
    Painter painter;
    stage().drawComing(painter);
    prepareAhead(painter.takeQuads(), surface, residency::Wanted::WithNextScene);
    prepareAhead(painter.takeExpected(), surface, residency::Wanted::WithNextScene);
    residency::placeReady(kPlacingAhead);
}

FrameStats drawStage(gpu::Sheet* sheet, int width, int height) {
    const Surface surface{sheet, width, height, kCanvas};
    readyComingScene(surface);
    const auto start = std::chrono::steady_clock::now();
    static std::size_t quadsOfLastFrame = 0;
    Painter painter;
    painter.reserve(quadsOfLastFrame);
    stage().draw(painter);
    const std::vector<Quad> quads = painter.takeQuads();
    quadsOfLastFrame = quads.size();
    const std::chrono::duration<double> listTime = std::chrono::steady_clock::now() - start;

    prepareAhead(painter.takeExpected(), surface, residency::Wanted::Soon);
    const int drawCalls = renderer::render(quads, surface, renderer::Ground::Black);
    residency::endFrame(!stage().changingScene());
    return {drawCalls, listTime.count()};
}

void dropSheets() {
    standIn().reset();
    residency::evictAll();
}

}  // namespace

void useCurrentContext() {
    gpu::adoptCurrentContext();
    dropSheets();
}

void release() {
    dropSheets();
    gpu::close();
}

FrameStats drawFrame(int width, int height) {
    if (width <= 0 || height <= 0 || !gpu::open()) return {};
    if (gpu::hasWindow()) return drawStage(nullptr, width, height);
    auto& sheet = standIn();
    if (!sheet || sheet->width() != width || sheet->height() != height) sheet.emplace(width, height);
    return drawStage(&*sheet, width, height);
}

void finish() { gpu::finish(); }

Pixels snapshot(int width, int height) {
    if (width <= 0 || height <= 0 || !gpu::open()) return {};
    gpu::Sheet sheet(width, height);
    drawStage(&sheet, width, height);
    return sheet.read();
}

bool savePng(const Pixels& pixels, const std::string& path) { return image_file::savePng(pixels, true, path); }

}  // namespace mq::screen
