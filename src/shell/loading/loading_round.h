#pragma once

#include "shell/toolkit/game_layer.h"

namespace mq {

/// A spinner that covers the scene for a second and asks for an advert half-way.
class LoadingRound : public GameLayer {
public:
    LoadingRound();
};

/// Lays a `LoadingRound` over the running scene.
void LoadingScreenShow();

/// Covers the node with a still picture, and takes it away again.
void AddLoadingScreen(Node* node);
void RemoveLoadingScreen(Node* node);

}  // namespace mq
