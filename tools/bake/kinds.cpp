#include "kinds.h"

#include "art/picture.h"
#include "font/font.h"

namespace bake {

std::vector<Kind> allKinds() {
    return {
        pictureKind(),
        fontKind(),
    };
}

}  // namespace bake
