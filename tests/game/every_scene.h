/*
 * Turns the game's table of scenes into GoogleTest parameters, so that one test body runs once for
 * each scene and is named after it.
 */
#pragma once

#include "game/game.h"
#include "support/game_test.h"

namespace mq {

// GoogleTest finds this by the namespace of SceneEntry, so it must stay in mq.
inline void PrintTo(const SceneEntry& scene, std::ostream* out) { *out << scene.name; }

}  // namespace mq

namespace mq::test {

/// A test that runs for each scene: `INSTANTIATE_TEST_SUITE_P(Every, Suite, everyScene(), sceneName)`.
class SceneTest : public GameTest, public testing::WithParamInterface<SceneEntry> {
protected:
    SceneId scene() const { return GetParam().id; }
    void open(int girl = 1) {
        game.start(scene(), girl, [this] { prepareFor(scene()); });
    }
};

inline auto everyScene() { return testing::ValuesIn(game::scenes().begin(), game::scenes().end()); }

inline auto everySceneOfALevel() {
    std::vector<SceneEntry> scenes(game::scenes().begin(), game::scenes().end());
    std::erase_if(scenes, [](const SceneEntry& scene) { return scene.level < 0; });
    // ValuesIn copies the entries, so the local vector may go out of scope.
    return testing::ValuesIn(scenes);
}

inline std::string sceneName(const testing::TestParamInfo<SceneEntry>& info) { return std::string(info.param.name); }

}  // namespace mq::test
