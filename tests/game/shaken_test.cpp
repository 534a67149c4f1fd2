/*
 * Seeded random play is let loose on the scenes, both with the usual assets and with absent or
 * damaged ones. The first test runs rounds with consecutive seeds until enough game time is
 * shaken, and each round must end at the map with no asset missing. The bad-pack tests expect the
 * opposite: every scene runs on and reports missing assets.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/every_scene.h"
#include "game/shaker.h"
#include "platform/render/screen.h"
#include "support/scratch_folder.h"

namespace mq::test {
namespace {

namespace fs = std::filesystem;

// Only an unset variable gives the fallback: text that does not start with a number makes stoi
// throw.
int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

using Shaken = SceneTest;

// MARQUELLE_SHAKE_MINUTES is the game time to shake each scene for. A round follows from its seed alone.
TEST_P(Shaken, NothingBreaksAndAWayToTheMapRemains) {
    const double seconds = 60.0 * numberFromEnvironment("MARQUELLE_SHAKE_MINUTES", 2);
    int seed = numberFromEnvironment("MARQUELLE_SHAKE_SEED", 1);
    for (double shaken = 0; shaken < seconds; ++seed) {
        // Printed beforehand, since a crash would not let it be printed afterwards.
        std::cout << "MARQUELLE_SHAKE_SEED=" << seed << std::endl;
        fs::remove_all(game.dataFolder);
        game.seed = seed;
        open(1 + seed % 5);
        Shaker shaker(player, seed);
        shaker.playPartOfScene();
        const double start = game.now();
        shaker.shake(45s);
        // Only the shaking counts, not the play before it or the way back. Two minutes are 120
        // seconds, so two rounds of about 45 leave a third to run.
        shaken += game.now() - start;
        shaker.findWayToMap();
        ASSERT_THAT(game.missingAssets, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Shaken, everyScene(), sceneName);

class BadPack : public GameTest {
protected:
    void shakeEveryScene() {
        game.assetFolder = pack.path();
        for (const SceneEntry& scene : game::scenes()) {
            SCOPED_TRACE(scene.name);
            game.start(scene.id, 1, [&] { prepareFor(scene.id); });
            player.wait(8s);
            screen::drawFrame(160, 96);
            Shaker(player, 1).shake(30s);
            screen::drawFrame(160, 96);
            EXPECT_THAT(game.missingAssets, testing::Not(testing::IsEmpty()));
            // Cleared so that the next scene has to miss something itself.
            game.missingAssets.clear();
        }
    }

    ScratchFolder pack;
};

TEST_F(BadPack, EverySceneRunsWithNoFilesAtAll) { shakeEveryScene(); }

TEST_F(BadPack, EverySceneRunsWithTruncatedAndScrambledFiles) {
    // The folder is listed before shakeEveryScene points assetFolder at the pack that is being
    // written here.
    for (const auto& entry : fs::directory_iterator(game.assetFolder)) {
        const std::string name = entry.path().filename();
        std::mt19937 random(std::hash<std::string>()(name));
        std::string bytes(entry.file_size(), '\0');
        std::ifstream(entry.path(), std::ios::binary).read(bytes.data(), std::ssize(bytes));
        if (random() % 2 == 0) {
            bytes.resize(random() % bytes.size());
        } else {
            // The remainder is taken before the shift, so 1 to 128 bytes are overwritten, in
            // powers of two.
            for (int left = 1 << random() % 8; left > 0; --left)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        std::ofstream(pack / name, std::ios::binary) << bytes;
    }
    shakeEveryScene();
}

}  // namespace
}  // namespace mq::test
