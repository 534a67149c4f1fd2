#pragma once

#include "platform/scene/node.h"

namespace mq::party {

/// The microphones, speakers, lights and sparkles round the dance floor. They run by themselves.
void addDanceStage(Node* layer);

}  // namespace mq::party
