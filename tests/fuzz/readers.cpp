/*
 * Takes one input through the game's own loading code and then uses the result, so that a fault
 * shows as a crash or an exception. Picture readers work on the bytes in memory and return early.
 * The others go through a file in a scratch folder and through state that the whole process
 * shares: the stage, the file paths and the log sink.
 */
#include "fuzz/readers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "fuzz/png_against_libpng.h"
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
    // At this scale the twelve steps of runAndDraw() take an animation as far as 84 would at a
    // scale of 1.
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

}  // namespace

std::optional<Pixels> readPicture(const std::string& bytes, std::string& failure) {
    std::istringstream file(bytes);
    const auto measured = image_file::measure(file, failure);
    if (!measured) return std::nullopt;
    std::optional<Pixels> pixels = image_file::decode(bytes, failure);
    if (!pixels) return std::nullopt;
    // A wrong byte count throws, while a size other than the measured one is only a refusal. A 2 x
    // 3 picture must give 24 bytes; starting from std::size_t keeps the product out of int.
    if (pixels->rgba.size() != std::size_t{4} * pixels->width * pixels->height)
        throw std::logic_error("the decoder gives fewer or more bytes than its pixels take");
    if (Size{static_cast<float>(pixels->width), static_cast<float>(pixels->height)} == measured->size) return pixels;
    failure = "its pixels are not of the size that was measured";
    return std::nullopt;
}

void readAndUse(const std::string& reader, const std::string& bytes) {
    if (reader == "png" || reader == "jpeg") {
        std::string failure;
        readPicture(bytes, failure);
        return;
    }
    if (reader == "pngdiff") {
        readPngAgainstLibpng(bytes);
        return;
    }
    static const ScratchFolder folder;
    logging::setSink([](logging::Level, const std::string&) {});
    files::setSearchPaths({MARQUELLE_PACK});
    files::setWritableFolder(folder.path());
    const std::string file = folder / settings::kFileName;
    // Opening the file truncates it, so nothing of a longer earlier input is left, and the
    // temporary stream closes at the end of this statement, before a reader opens the file.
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
    // The next input runs in the same process, so the scene and the silent sink must not carry
    // over to it.
    stage().reset();
    logging::setSink({});
}

}  // namespace mq::test
