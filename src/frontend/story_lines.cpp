/*
 * Maps a level number to what is said when the level opens and when it closes: a caption and the
 * list of sound files that voice it. Both functions are plain lookups without state and build a
 * new StoryLines on each call. Caption and file names are separate texts, so a file name is often
 * shorter than its caption, and it has to match the name of the sound file exactly, odd spellings
 * included.
 */
#include "frontend/story_lines.h"

#include "shell/toolkit/text.h"

namespace mq {

// girlName is used for level 5 only; the other levels ignore it.
StoryLines openingLines(int level, std::string_view girlName) {
    switch (level) {
        case 0:
            return {"I am bored at home. There's nothing to do in here. Let's read this magazine.",
                    {"I am bored at home.mp3"}};
        case 1:
            // Adjacent literals join without a gap, so the space before the closing quote is
            // needed: without it the caption would read "myportfolio". One caption may have
            // several files, listed in order.
            return {
                "For the portfolio, I want a perfect shape of my body and some awesome spa treatments. After that my "
                "portfolio will be great.",
                {"For the portfolio, I want a perfect shape of my body_01.mp3",
                 "For the portfolio, I want a perfect shape of my body_02.mp3"}};
        case 2:
            return {"I have arrived at the shopping mall. Now I need to go for the photo shoot.",
                    {"I have arrived at the shopping mall.mp3"}};
        case 3: return {"", {"", ""}};
        case 4:
            return {"Today is my first fashion event. I am gonna rock on the ramp walk. Let me put on my make up.",
                    {"Today is my first fashion event.mp3"}};
        case 5:
            // The name goes into the caption and into the file name, so each name passed in needs
            // a recording of its own, with the same spelling in its file name.
            return {getFormatedString("%s, you are going to bring fire on the ramp walk.", girlName),
                    {getFormatedString("%s, you are going to bring fire on the ramp walk.mp3", girlName)}};
        case 6:
            return {
                "This party is organized for the success of the fashion event. Here, I will make a good network in the "
                "fashion world.",
                {"This party is organized for the success of the fashion event.mp3"}};
        case 7:
            return {
                "This event is going to be the most memorable event in my life. So I will perform worth remembering.",
                {"This event is going to be the most memorable event in my life.mp3"}};
        case 8:
            // The file pattern has a fixed 0 before the number, so parts 1 to 3 become _01 to _03;
            // a tenth part would come out as _010.
            return {
                "Oh my god! I have become so famous after I performed as a marquelle. Everyone love my prfomance. I am "
                "everywhere in the news and also in the cover page of different magazines. God, thank you so much for "
                "making my dream come true.",
                numbered("Oh my god! I have become so famous after I performed as a marquelle_0%d.mp3", 1, 3)};
        // Levels outside 0 to 8 get an empty StoryLines.
        default: return {};
    }
}

// Covers levels 0 to 7. Level 8 has an opening but no closing, so it falls to the default and
// yields an empty result, which callers must be ready for.
StoryLines closingLines(int level) {
    switch (level) {
        case 0:
            return {"I hope this organizer will approve my application and call me for the interview.",
                    {"I hope this organizer will approve my application and call me for the interview.mp3"}};
        case 1:
            return {"Wow! After a lot work out and the number of spa treatments, I am looking too gorgeous, now.",
                    {"Wow! After a lot work out and the number of spa treatments_01.mp3",
                     "Wow! After a lot work out and the number of spa treatments_02.mp3"}};
        case 2:
            return {"That's what I call a portfolio! It will definitely impress the event organizer.",
                    {"That's what I call a portfolio! It will definitely impress the event organizer.mp3"}};
        case 3:
            return {"Oh wow! I am selected for the fashion event. Now I am going to amaze them.",
                    {"Oh wow! I am selected for the fashion event.mp3"}};
        case 4:
            return {"My-My! This dress up takes my beauty to another level.",
                    {"My-My! This dress up takes my beauty to another level.mp3"}};
        case 5:
            return {"Oh my god!! I am really happy with my performance. I gave my best to express myself.",
                    {"Oh my god!! I am really happy with my performance.mp3"}};
        case 6:
            return {"Oh my god! I am the marquelle in the next fashion event. My dream's going to come true, now.",
                    {"Oh my god! I am the marquelle in the next fashion event.mp3"}};
        case 7:
            return {"Thank you, Lord! For making my dream come true.",
                    {"Thank you, Lord! For making my dream come true.mp3"}};
        default: return {};
    }
}

}  // namespace mq
