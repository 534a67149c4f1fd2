/*
 * Gives tests an empty running scene, a way to let stage time pass in whole steps, and a string to
 * which callbacks append, so that one comparison shows which of them fired and in what order.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "platform/actions/actions.h"
#include "platform/stage/stage.h"

namespace mq {

/// An empty running scene, and a record of what callbacks said.
class OnStage : public testing::Test {
protected:
    void SetUp() override {
        auto layer = std::make_unique<Layer>();
        // Taken before the move, since the stage owns the layer from the next lines on.
        scene = layer.get();
        stage().reset();
        stage().replaceScene(std::move(layer));
        stage().step();
    }
    void TearDown() override { stage().reset(); }

    // Rounds to the nearest whole step, so a span under half a step runs none.
    static void pass(double seconds) {
        for (long steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) stage().step();
    }
    std::function<void()> say(char word) {
        return [this, word] { said += word; };
    }
    Node* addBox(Node* parent, Size size, int zOrder = 0) {
        Node* box = parent->addAt<Node>(zOrder);
        box->setSize(size);
        box->setAnchor({0.5f, 0.5f});
        return box;
    }

    Layer* scene = nullptr;
    std::string said;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return distance(arg, {x, y}) < 0.01f;
}

}  // namespace mq
