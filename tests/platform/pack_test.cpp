#include <gmock/gmock.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/particles/particles.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/label.h"

namespace mq {
namespace {

bool opens(const std::filesystem::path& name) {
    const std::string kind = name.extension();
    if (kind == ".png" || kind == ".jpg") return textures::decode(files::read(name).value()) != nullptr;
    if (kind == ".json" || kind == ".atlas") return !Skeleton(name.stem().string()).slotNames().empty();
    if (kind == ".plist") return Particles(name).emitting();
    if (kind == ".ttf" || kind == ".TTF") return Label("Wait…", {.font = name}).textSize().width > 0;
    // One clip has no extension.
    return audio::clipLength(name) > 0;
}

TEST(DefaultPack, ThePlatformOpensEveryFile) {
    std::vector<std::string> complaints;
    logging::setSink([&](logging::Level level, const std::string& line) {
        if (level == logging::Level::Warning) complaints.push_back(line);
    });
    files::setSearchPaths({MARQUELLE_PACK});

    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MARQUELLE_PACK)) {
        EXPECT_TRUE(opens(entry.path().filename())) << entry.path();
        ++count;
    }
    EXPECT_GT(count, 0);
    EXPECT_THAT(complaints, testing::IsEmpty());
    logging::setSink({});
}

}  // namespace
}  // namespace mq
