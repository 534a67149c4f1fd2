#include "fuzz/readers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/particles/particles.h"
#include "platform/render/image_file.h"
#include "platform/render/painter.h"
#include "platform/skeleton/skeleton.h"
#include "platform/stage/stage.h"
#include "support/scratch_folder.h"

namespace mq::test {
namespace {

void runAndDraw() {
    for (int step = 0; step < 12; ++step) stage().step();
    Painter painter;
    stage().draw(painter);
}

void use(Skeleton* skeleton) {
    skeleton->setTimeScale(7);
    for (const std::string& name : skeleton->animationNames()) {
        skeleton->setAnimation(0, name, true);
        skeleton->addAnimation(0, name, false);
        skeleton->addAnimation(1, name, true);
        runAndDraw();
        skeleton->boundingBox();
    }
    for (const std::string& slot : skeleton->slotNames()) skeleton->setSlotAlpha(slot, 1);
    runAndDraw();
}

/// As a sprite's picture is read: its size from the file's two ends when it is loaded, then its pixels when it is
/// first drawn, which are refused unless they are of that size.
void readPicture(const std::string& bytes) {
    std::istringstream file(bytes);
    std::string failure;
    if (!image_file::measure(file, failure)) return;
    const std::optional<Pixels> pixels = image_file::decode(bytes, failure);
    if (pixels && pixels->rgba.size() != std::size_t{4} * pixels->width * pixels->height)
        throw std::logic_error("the decoder gives fewer or more bytes than its pixels take");
}

}  // namespace

void readAndUse(const std::string& reader, const std::string& bytes) {
    if (reader == "png" || reader == "jpeg") {
        readPicture(bytes);
        return;
    }
    static const ScratchFolder folder;
    logging::setSink([](logging::Level, const std::string&) {});
    files::setSearchPaths({MARQUELLE_PACK});
    files::setWritableFolder(folder.path());
    const std::string file = folder / settings::kFileName;
    std::ofstream(file, std::ios::binary) << bytes;

    stage().replaceScene(std::make_unique<Layer>());
    stage().step();
    Node& scene = *stage().runningScene();
    if (reader == "skeleton") {
        use(scene.add<Skeleton>(file, std::string("Gliter.atlas")));
    } else if (reader == "atlas") {
        use(scene.add<Skeleton>(std::string("Gliter.json"), file));
    } else if (reader == "particles") {
        scene.add<Particles>(file, kCentre);
        runAndDraw();
    } else if (reader == "settings") {
        settings::open();
        settings::setBool("changed", !settings::getBool("changed"));
        settings::close();
    } else {
        throw std::invalid_argument("there is no reader \"" + reader + '"');
    }
    stage().reset();
    logging::setSink({});
}

}  // namespace mq::test
