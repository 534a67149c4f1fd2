#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq {

/// The story panel's board with a question, a Done and a Close button. It is made at scale 0, for its owner to grow.
class QuestionBoard : public Layer {
public:
    QuestionBoard(const std::string& question, Point done, Point close);

    Sprite* done() const { return done_; }
    Sprite* close() const { return close_; }

private:
    Sprite* done_ = nullptr;
    Sprite* close_ = nullptr;
};

}  // namespace mq
