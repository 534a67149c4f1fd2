/*
 * Gathers the kinds of the separate modules into one list, whose order is also the order of the
 * tasks.
 */
#include "kinds.h"

#include "art/picture.h"
#include "font/font.h"
#include "particles/particles.h"
#include "skeleton/skeleton.h"
#include "sound/sound.h"

namespace bake {

std::vector<Kind> allKinds() {
    return {
        pictureKind(), fontKind(), voiceKind(), effectKind(), musicKind(), skeletonKind(), particlesKind(),
    };
}

}  // namespace bake
