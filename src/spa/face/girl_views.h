#pragma once

#include <array>

#include "spa/tools/spa_scene.h"

// The two views of the girl, as stacks of pictures. In both, the eyes lie behind the body and show through its holes.
namespace mq::spa {

/// Her face from close by.
struct ZoomView {
    Layer* layer;
    Sprite* eyeBall;
    Sprite* eyeShadow;
    Sprite* lashDrawing;
    Sprite* closedEyes;  ///< Hidden.
    Sprite* lips;
    Sprite* hair;
};

/// Her head and shoulders.
struct NormalView {
    Layer* layer;
    Sprite* eyeBall;
    Sprite* closedEyes;  ///< Hidden.
    Sprite* hair;
    Layer* strandLayer;                   ///< Wobbles.
    std::array<Sprite*, 5> blownStrands;  ///< At opacity 0.

    /// Keeps the eyes closed against foam and wind, but for a peep now and then.
    void shutEyes() const;
    /// The hair as the step will leave it, over the present one and at opacity 0.
    Sprite* addNextHair(std::string_view imageFormat) const;
};

ZoomView ZoomCharacterCreate(SpaScene& scene);
NormalView NormalCharacterCreate(SpaScene& scene);

}  // namespace mq::spa
