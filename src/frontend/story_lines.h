#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mq {

/// What the girl says on the story panel: one subtitle, and the clips that speak it in turn.
struct StoryLines {
    std::string text;
    std::vector<std::string> clips;
};

/// Empty for a level that has none.
StoryLines openingLines(int level, std::string_view girlName);
StoryLines closingLines(int level);

}  // namespace mq
