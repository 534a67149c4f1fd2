#pragma once

#include <functional>
#include <string>

#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/label.h"

// Factories that make a node and hang it under a parent, and hit tests.
namespace mq {

Sprite* createSprite(Node* parent, const std::string& file, Point position, int zOrder = 0);
Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int zOrder = 0);
Sprite* createSprite(Node* parent, TexturePtr texture, float x, float y, int zOrder);
/// `wideFile`, which may be null, is taken in the wide layout.
Sprite* createBackground(Node* parent, const std::string& file, const char* wideFile);
/// Builds nothing: the game's buttons are plain sprites.
Node* createButton(Node* parent, const std::string& normal, const std::string& pressed,
                   const std::function<void(Node*)>& callback, float x, float y);

/// Anchored at (0.5, 0.7), at z-order 1.
Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y, float size,
                   Color color, int tag);
Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, float x, float y,
                         float size, Color color, int tag);

Skeleton* createSkeletonAnimation(Node* parent, const std::string& jsonFile, const std::string& atlasFile, float scale,
                                  Point position, int zOrder);
/// Starts "Idle", looping.
Skeleton* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Point position, int zOrder);

/// `point` is in the coordinates of `space`. An object with another parent is tested by its unscaled size.
bool isObjectIntersect(Point point, const Node* object, const Node* space);

/// Whether the touch hits a button that is at `kReadyOpacity`; if so the button is latched at `kPressedOpacity`.
bool pressLatched(const Touch& touch, Node* button);

}  // namespace mq
