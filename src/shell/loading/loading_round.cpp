/*
 * Covers a scene for a short while, either with a spinner that removes itself or with a still
 * picture that the caller adds and removes by tag.
 */
#include "shell/loading/loading_round.h"

#include "platform/stage/stage.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr int kCoverTags[] = {7777, 7778, 7779};

}  // namespace

LoadingRound::LoadingRound() {
    hidePromotion();
    createSprite(this, "EP_Transparent_Bg.png", kCentre)->setOpacity(180);
    createSprite(this, "LoadingCircle.png", kCentre, 10)->run(spin(2));
    // Half a second, the advert, another half second, then the layer goes: one second in all.
    run(sequence(wait(0.5f), call(demoClass::ShowFullScreenAd), wait(0.5f), removeSelf()));
    listenForKeys();
    swallowTouches();
}

void LoadingScreenShow() {
    Node* scene = stage().runningScene();
    if (!scene) return;
    state.WhichSubLevel = Destination::Spinner;
    scene->addAt<LoadingRound>(10011)->setTag(Destination::Spinner);
}

void AddLoadingScreen(Node* node) {
    createSprite(node, "Loading_Bgipad.jpg", kCentre, 564646566)->setTag(kCoverTags[2]);
}

void RemoveLoadingScreen(Node* node) {
    for (const int tag : kCoverTags) {
        // A tag without a child is skipped, so calling this on an uncovered node does nothing.
        if (Node* cover = node->childByTag(tag)) cover->removeFromParent();
    }
}

}  // namespace mq
