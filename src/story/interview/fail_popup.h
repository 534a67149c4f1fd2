#pragma once

#include <optional>

#include "platform/render/sprite.h"
#include "platform/scene/layer.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/label.h"

namespace mq::story {

/// The girl is sorry that she has not passed, and offers another try or the way back to the map.
class FailPopup : public Layer {
public:
    enum class Choice { LevelMap, Replay };

    FailPopup();

    /// The button that the touch pressed, which bounces. Neither reacts while the popup is still growing.
    std::optional<Choice> press(const Touch& touch);

private:
    void apologise();
    void lookSad();

    Skeleton* girl_ = nullptr;
    Label* words_ = nullptr;
    Sprite* replay_ = nullptr;
    Sprite* levelMap_ = nullptr;
};

}  // namespace mq::story
