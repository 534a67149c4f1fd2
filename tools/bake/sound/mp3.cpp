/*
 * Encodes a clip to MP3 in memory with LAME. makeEncoder sets up an encoder for the clip's rate
 * and channels, and encodeMp3 then feeds it all samples at once, flushes it and fills in the first
 * frame. Only the setup holds the lock, so several threads can encode at the same time.
 */
#include "sound/mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sound {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder(const Clip& clip) {
    static std::mutex sharedTables;  // LAME fills global tables while it sets an encoder up
    const std::scoped_lock lock(sharedTables);

    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("the MP3 encoder does not start");
    lame_set_num_channels(encoder.get(), clip.channels);
    lame_set_in_samplerate(encoder.get(), clip.rate);
    // A clip at any rate but kRate, such as speech, is resampled by LAME to 22050 Hz and gets 64
    // kbit/s. At kRate, mono gets 128 and stereo 192.
    lame_set_out_samplerate(encoder.get(), clip.rate == kRate ? kRate : kRate / 2);
    lame_set_brate(encoder.get(), clip.rate == kRate ? 64 + 64 * clip.channels : 64);
    lame_set_quality(encoder.get(), 7);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refuses the clip's format");
    return encoder;
}

int checked(int byteCount) {
    if (byteCount < 0) throw std::runtime_error("the MP3 encoder failed");
    return byteCount;
}

}  // namespace

std::string encodeMp3(const Clip& clip) {
    const Encoder encoder = makeEncoder(clip);
    const int frames = clip.samples.size() / clip.channels;
    const int room = frames * 5 / 4 + 2 * 7200;  // LAME's worst case for the frames and for the flush
    std::string file(room, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const float* samples = clip.samples.data();

    int size = checked(clip.channels == 1
                           ? lame_encode_buffer_ieee_float(encoder.get(), samples, samples, frames, bytes, room)
                           : lame_encode_buffer_interleaved_ieee_float(encoder.get(), samples, frames, bytes, room));
    size += checked(lame_encode_flush(encoder.get(), bytes + size, room - size));
    // Must follow the flush, since the totals are known only then. It overwrites the frame LAME
    // reserved at the start, so `size` stays as it is.
    lame_get_lametag_frame(encoder.get(), bytes, size);
    file.resize(size);
    return file;
}

}  // namespace bake::sound
