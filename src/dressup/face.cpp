/*
 * Turns the makeup slots of the look array into pictures on the girl's layer, and adds closed
 * eyelids that show for a moment at a time. The array is read once, when addFace runs, so later
 * changes to it do not reach the face.
 */
#include "dressup/face.h"

#include "shell/toolkit/toolkit.h"

namespace mq::dressup {
namespace {

constexpr int kIrisZ = 0;
constexpr int kMakeupZ = 2;
constexpr int kBlushZ = 3;

struct Makeup {
    Look::Slot slot;  ///< Its pictures are numbered by their slot.
    Point position;
    int zOrder = kMakeupZ;
    Remap remap{};
    int first = 1;
    bool optional = false;
};

// An optional item below 1 still gets a sprite, but a hidden one. For the others kNoItem means the
// girl's first picture, without a remap: the Indian girl's liner becomes picture 2.
void addMakeup(Node& layer, const char* prefix, const Makeup& makeup) {
    const int item = state.MaintainDressupMakeup[makeup.slot];
    const bool bare = makeup.optional && item < 1;
    const int number = bare || item == kNoItem ? makeup.first : makeup.remap(item);
    const std::string image = getFormatedString("%sMaintain_%d_%d.png", prefix, makeup.slot, number);
    createSprite(&layer, image, makeup.position, makeup.zOrder)->setVisible(!bare);
}

void addEyelids(Node& layer, const GirlTable& girl) {
    Sprite* lids = createSprite(&layer, getFormatedString("%sEyeClose.png", girl.prefix), girl.face.eyelids, kMakeupZ);
    lids->setVisible(false);
    // The shadow is a child of the lids, so it blinks with them, and takes the same remap as on
    // the open eye.
    if (const int shadow = state.MaintainDressupMakeup[Look::Makeup5]; shadow >= 1) {
        const int number = girl.remaps.shadow(shadow);
        createSprite(lids, getFormatedString("%sEyeCloseTop_%d.png", girl.prefix, number), lids->middle());
    }
    // Open for 4 seconds, closed for 0.3, and so on without end.
    lids->run(forever(wait(4), show(), wait(0.3f), hide()));
}

}  // namespace

void addFace(Node& layer, const GirlTable& girl) {
    const FacePoints& at = girl.face;
    // Fields left out keep the defaults of Makeup: depth 2, numbers unchanged, first picture 1,
    // not optional.
    const Makeup pictures[] = {
        {.slot = Look::Makeup6, .position = at.blush, .zOrder = kBlushZ, .optional = true},
        {.slot = Look::EyeColour, .position = at.iris, .zOrder = kIrisZ, .remap = girl.remaps.iris},
        {.slot = Look::Makeup2, .position = at.brows},
        {.slot = Look::Makeup5, .position = at.eyes, .remap = girl.remaps.shadow, .optional = true},
        {.slot = Look::Makeup4, .position = at.eyes, .first = girl.firstLiner},
        {.slot = Look::Makeup3, .position = at.eyes},
        {.slot = Look::Makeup9, .position = at.lips, .remap = girl.remaps.lips},
    };
    for (const Makeup& makeup : pictures) addMakeup(layer, girl.prefix, makeup);
    addEyelids(layer, girl);
}

}  // namespace mq::dressup
