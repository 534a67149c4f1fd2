/*
 * Renders a spoken line from a row, filling absent fields from the defaults in Line.
 */
#include "sound/rows.h"
#include "sound/sound.h"
#include "sound/speech.h"

namespace bake {
namespace {

using namespace sound;

Clip renderVoice(const Row& row) {
    row.allowOnly({"name", "text", "speaker", "pace", "pitch", "max_seconds"});
    // There is a first name, since soundKind refuses a row without one. It also serves as the
    // text: "Well done.mp3" says "Well done".
    const std::string name = row.texts("name").front();
    Line line;
    line.text = row.text("text", name.substr(0, name.rfind(".mp3")));
    line.speaker = row.text("speaker", line.speaker);
    line.pace = positive(row, "pace", line.pace);
    line.pitch = positive(row, "pitch", line.pitch);
    line.maxSeconds = row.number("max_seconds", line.maxSeconds);
    if (line.text.empty()) row.fail("the text is empty");
    return speak(line);
}

}  // namespace

Kind voiceKind() { return soundKind("voice", renderVoice); }

}  // namespace bake
