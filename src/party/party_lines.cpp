/*
 * Holds the script of the party as a table and turns one row into a `Line` ready to be spoken. The
 * row's position is the line's number, which also picks the default voice clip, so inserting or
 * removing a row shifts the clips of the rows after it. The `Then` value tells the caller what to
 * start once the line is over.
 */
#include "party/party_lines.h"

#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

struct Row {
    Speaker speaker;
    const char* subtitle;
    Then then = Then::Next;
    std::vector<const char*> clips = {"PV_VoiceOver_%d.mp3"};
};

constexpr Speaker kHe = Speaker::James;
constexpr Speaker kShe = Speaker::Girl;

// In subtitles and clip names "%s" is the girl's name; "%d" is the line's number.
const Row kLines[] = {
    {kHe, "Excuse me. Hi. I am James, the designer of the fashion event."},  // Never spoken.
    {kShe, "Oh..hi. How are you?"},
    {kHe, " Am great. By the way, you performed really nice on the ramp."},
    {kShe, "Thanks. But it won't happen without your amazing designs."},
    {kHe, "But the credit goes to your skills and beauty."},
    {kShe, "Alright we both have equal shares. That's perfect."},
    {kHe, "Hahaha...Okay, on that I would like to make a drink for you."},
    {kShe, "Sure.", Then::MakeDrink},
    {kHe, "Here's your drink."},
    {kShe, "Thank you."},
    {kHe, "Really %s, I must say you got some skills.", Then::Next, {"PV_VoiceOver_10_%s.mp3"}},
    {kShe, "Yup. I dance, too. & that skill is one of favourite."},
    {kHe, "Really!! Then dance here."},
    {kShe, "What? No."},
    {kHe, "Come on. This party is boring. Make it happening."},
    {kShe, "I am a little nervous."},
    {kHe, "Oh! Let me help you out.", Then::Announce},
    {kHe,
     "Excuse me, ladies and gentlemen. In this party, we have a great dancer and she wants to perform her dance here. "
     "So please welcome her with a round of applause. Welcome to the fashion world, Miss %s.",
     Then::Dance,
     {"PV_VoiceOver_17_0.mp3", "PV_VoiceOver_17_1_1.mp3", "PV_VoiceOver_17_2.mp3", "PV_VoiceOver_17_%s.mp3"}},
    {kHe, "It was such a wonderful dance. Please give her a big hand, ladies and gentlemen.", Then::LeaveStage},
    {kShe, "Oh..How'z it?"},
    {kHe, "It was really nice."},
    {kShe, "Thanks, Mr James."},
    {kHe, "So would you like to be Marquelle in my next fashion event?"},
    {kShe, "Seriously!! I love too."},
    {kHe, "Then focus on your performance and thank me later."},
    {kShe, "Roger that.", Then::Finish},
};

}  // namespace

Line partyLine(int number) {
    // `number` indexes the table directly, so it must not go past 25, the line that finishes the
    // talk.
    const Row& row = kLines[number];
    const std::string_view name = chosen(kGirls).name;
    Line line{row.speaker, getFormatedString(row.subtitle, name), {}, row.then};
    for (const std::string_view clip : row.clips) {
        const bool named = clip.find("%s") != std::string_view::npos;
        line.clips.push_back(named ? getFormatedString(clip, name) : getFormatedString(clip, number));
    }
    return line;
}

}  // namespace mq::party
