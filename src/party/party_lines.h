#pragma once

#include <string>
#include <vector>

#include "shell/dialogue/dialogue_panel.h"

// What the girl and Mr James say at the party.
namespace mq::party {

/// What follows when a line has been spoken.
enum class Then { Next, MakeDrink, Announce, Dance, LeaveStage, Finish };

struct Line {
    Speaker speaker;
    std::string subtitle;
    std::vector<std::string> clips;
    Then then;
};

/// Lines count from 1. The chosen girl's name is filled in.
Line partyLine(int number);

}  // namespace mq::party
