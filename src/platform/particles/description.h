#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/texture.h"

/// What a particle file says. docs/particles.md gives the meaning of every key.
namespace mq::particles {

/// Each particle draws its own value from between the two.
struct Range {
    float low = 0;
    float high = 0;
};

struct Emitter {
    TexturePtr picture;
    std::vector<Color> colors{kWhite};
    bool additive = false;

    float delay = 0;
    float duration = std::numeric_limits<float>::infinity();
    float burst = 0;
    float rate = 0;
    Range life{1, 1};

    Point offset;
    Point spread;
    Range angle{0, 360};
    Range speed;
    Point gravity;
    float drag = 0;
    float sway = 0;

    Range size{32, 32};
    float growth = 1;
    Range rotation;
    Range spin;
    bool aligned = false;
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

struct Description {
    std::vector<Emitter> emitters;
    bool grouped = false;
};

/// From the text of a property list; nothing if it is damaged.
std::optional<Description> parseDescription(const std::string& xml);

}  // namespace mq::particles
