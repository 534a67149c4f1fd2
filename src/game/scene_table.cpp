#include "game/game.h"

namespace mq::game {
namespace {

template <typename T>
std::unique_ptr<Layer> build() {
    return std::make_unique<T>();
}

constexpr SceneEntry kScenes[] = {
    {SceneId::None, "", -1, build<Layer>},
};

}  // namespace

std::span<const SceneEntry> scenes() { return kScenes; }

}  // namespace mq::game
