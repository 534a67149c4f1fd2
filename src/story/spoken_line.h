#pragma once

#include <string>

#include "shell/dialogue/dialogue_panel.h"
#include "shell/toolkit/girls.h"
#include "shell/toolkit/text.h"

namespace mq::story {

/// A line of the call or the interview. A "%s" in it stands for the girl's name.
struct SpokenLine {
    Speaker speaker;
    const char* clipFormat;
    const char* textFormat;

    std::string text() const { return getFormatedString(textFormat, chosen(kGirls).name); }
    std::string clip() const {
        static constexpr PerGirl<const char*> kNamesInClips{"Kira", "Lin", "Ruby", "Zola", "Taara"};
        return getFormatedString(clipFormat, chosen(kNamesInClips));
    }
};

}  // namespace mq::story
