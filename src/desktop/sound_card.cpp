#include "desktop/sound_card.h"

#include <alsa/asoundlib.h>

#include "platform/audio/audio.h"

namespace mq::desktop {
namespace {

void ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {}

/// Keeps the sound library's own complaints off standard error while a card is looked for: without one, ALSA would
/// print a screenful of them before SDL gives up. What went wrong still comes back from SDL. SDL loads the same ALSA
/// as this program, so the handler is theirs in common.
class QuietAlsa {
public:
    QuietAlsa() { snd_lib_error_set_handler(ignore); }
    QuietAlsa(const QuietAlsa&) = delete;
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
};

}  // namespace

void openSoundCard() {
    const QuietAlsa quiet;
    audio::openDevice();
}

}  // namespace mq::desktop
