#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/particles/particles.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/font.h"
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

// A question of the interview holds "…", which a font without it shows as a box.
TEST(DefaultPack, EveryFontHasTheEllipsis) {
    files::setSearchPaths({MARQUELLE_PACK});
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MARQUELLE_PACK)) {
        const std::string kind = entry.path().extension();
        if (kind != ".ttf" && kind != ".TTF") continue;
        Font* font = Font::find(entry.path().filename(), false);
        ASSERT_NE(font, nullptr) << entry.path();
        // A character that no font has gets the same stand-in as any other missing one.
        EXPECT_NE(font->advance(U'…', 0), font->advance(U'\U0010FFFD', 0)) << entry.path();
        ++count;
    }
    EXPECT_GT(count, 0);
}

// Scenes ask for these exactly as they are written: twins that differ only by case, blanks before the extension or
// doubled, and a clip without an extension.
TEST(DefaultPack, NamesAreExactToTheLetter) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MARQUELLE_PACK)) names.insert(entry.path().filename());
    for (const char* name :
         {"Awesome.mp3", "awesome.mp3", "Amazing.mp3", "amazing.mp3", "Lovely.mp3", "lovely.mp3", "Beautiful.mp3",
          "beautiful.mp3", "Impressive.mp3", "impressive.mp3", "laser .mp3", "Alright now I know how .mp3",
          "looking mesmerising  -03.mp3", "Give some amazing poses", "Arial Rounded MT Bold.ttf", "ARLRDBD.TTF"}) {
        EXPECT_TRUE(names.contains(name)) << '"' << name << '"';
    }
    for (const char* stray : {"Give some amazing poses.mp3", "laser.mp3", "looking mesmerising -03.mp3"}) {
        EXPECT_FALSE(names.contains(stray)) << '"' << stray << '"';
    }
}

}  // namespace
}  // namespace mq
