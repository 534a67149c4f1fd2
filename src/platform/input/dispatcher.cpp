/*
 * Turns finger and key events into calls on layers. The start of a touch asks the layers from the
 * top down, and those that accept it are kept as claims; moves, the end and a cancel go to the
 * claims alone, without another look at the scene. Keys are never claimed, so each listening layer
 * gets them.
 */
#include "platform/input/dispatcher.h"

#include <algorithm>
#include <utility>

namespace mq {
namespace {

/// Topmost first. Watched, since a handler may remove any of them.
std::vector<Watched<Layer>> layersOf(Node& scene) {
    std::vector<Layer*> layers;
    scene.walk([&](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node)) layers.push_back(layer);
    });
    // Layers of equal order keep the order of the walk, and the reversal then puts the later one
    // on top.
    std::ranges::stable_sort(layers, {}, &Node::globalZOrder);
    return {layers.rbegin(), layers.rend()};
}

bool hearsTouches(const Watched<Layer>& layer) { return layer && layer->touchEnabled() && !layer->paused(); }

}  // namespace

void Dispatcher::touchBegan(Node& scene, Point world) {
    claims_.clear();
    last_ = world;
    for (const auto& watched : layersOf(scene)) {
        Layer* layer = watched.get();
        // A layer that declines is passed over even if it swallows touches.
        if (!hearsTouches(watched) || !layer->onTouchesBegan({world, world})) continue;
        claims_.push_back(watched);
        if (layer->swallowsTouches()) break;
    }
}

// `exchange` hands over the old point while storing the new one.
void Dispatcher::touchMoved(Point world) { deliver({world, std::exchange(last_, world)}, &Layer::onTouchesMoved); }

void Dispatcher::touchEnded(Point world) {
    deliver({world, std::exchange(last_, world)}, &Layer::onTouchesEnded);
    claims_.clear();
}

void Dispatcher::cancel() {
    deliver({last_, last_, true}, &Layer::onTouchesEnded);
    claims_.clear();
}

void Dispatcher::deliver(const Touch& touch, void (Layer::*handler)(const Touch&)) {
    for (const auto& watched : claims_) {
        if (!hearsTouches(watched)) continue;
        Layer* layer = watched.get();
        (layer->*handler)(touch);
        if (layer->swallowsTouches()) break;
    }
}

void Dispatcher::keyReleased(Node& scene, Key key) {
    for (const auto& layer : layersOf(scene)) {
        if (layer && layer->keysEnabled() && !layer->paused()) layer->onKeyReleased(key);
    }
}

}  // namespace mq
