/*
 * Makes sprites, labels and skeletons under a given parent and tests points and touches against
 * nodes. The factories return plain pointers to nodes that hang in the tree, so a pointer is good
 * only as long as its node lives. The latch for buttons keeps its state in the button's opacity
 * and needs no field in the scene.
 */
#include "shell/toolkit/nodes.h"

#include "shell/app/game_state.h"
#include "shell/toolkit/layout.h"

namespace mq {

Sprite* createSprite(Node* parent, const std::string& file, Point position, int zOrder) {
    return parent->addAt<Sprite>(zOrder, file, position);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int zOrder) {
    return createSprite(parent, file, {x, y}, zOrder);
}

Sprite* createSprite(Node* parent, TexturePtr texture, float x, float y, int zOrder) {
    return parent->addAt<Sprite>(zOrder, std::move(texture), Point{x, y});
}

Sprite* createBackground(Node* parent, const std::string& file, const char* wideFile) {
    // The null test comes first, so a background without a wide image uses `file` in both layouts.
    return createSprite(parent, wideFile && state.isIphone5 ? wideFile : file, kCentre);
}

// Callers get null and must not use the result as a node; the callback is never stored or called.
Node* createButton(Node*, const std::string&, const std::string&, const std::function<void(Node*)>&, float, float) {
    return nullptr;
}

Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y, float size,
                   Color color, int tag) {
    auto* label = parent->addAt<Label>(1, text, TextStyle{.font = fontFile, .size = size, .color = color}, Point{x, y});
    label->setAnchor({0.5f, 0.7f});
    label->setTag(tag);
    return label;
}

Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, float x, float y,
                         float size, Color color, int tag) {
    return createLabel(parent, text, fontName, x, y, size, color, tag);
}

// No animation is set here, unlike in the function below, so the caller has to choose one.
Skeleton* createSkeletonAnimation(Node* parent, const std::string& jsonFile, const std::string& atlasFile, float scale,
                                  Point position, int zOrder) {
    auto* skeleton = parent->addAt<Skeleton>(zOrder, jsonFile, atlasFile);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    return skeleton;
}

Skeleton* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Point position, int zOrder) {
    auto* skeleton = parent->addAt<Skeleton>(zOrder, std::move(data));
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    // The data must therefore contain an animation with this name.
    skeleton->setAnimation(0, "Idle", true);
    return skeleton;
}

bool isObjectIntersect(Point point, const Node* object, const Node* space) {
    // An object outside the tree cannot be hit, and its parent is needed for the conversion below.
    if (!object->parent()) return false;
    if (object->parent() == space) return object->boundingBox().contains(point);
    // The position is in the parent's coordinates, so it goes through world coordinates into those
    // of `space`. The rectangle is centred on it, which suits nodes anchored in their middle. An
    // object of 100 by 50 at scale 2 is still tested as 100 by 50.
    const Point centre = space->toLocal(object->parent()->toWorld(object->position()));
    return Rect::around(centre, object->size()).contains(point);
}

bool pressLatched(const Touch& touch, Node* button) {
    // This one test refuses both a disabled button at 150 and a latched one at 254. The step from
    // 255 to 254 can't be seen, and the button takes no further press until its opacity is set
    // back to 255.
    if (!touch.hits(button) || button->opacity() != kReadyOpacity) return false;
    button->setOpacity(kPressedOpacity);
    return true;
}

}  // namespace mq
