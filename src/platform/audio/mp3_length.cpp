/*
 * Opens the file through the files module, lets mpg123 scan its frames and divides the sample
 * count by the rate.
 */
#include "platform/audio/mp3_length.h"

#include <mpg123.h>

#include <algorithm>
#include <memory>

#include "platform/files/files.h"

namespace mq::audio {

double mp3Length(const std::string& path, std::string& failure) {
    const auto opened = files::open(path, failure);
    if (!opened) return 0;
    // Declared after `opened`, so the handle is deleted before the descriptor that it reads from
    // is closed.
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> file(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!file) return 0;
    mpg123_param(file.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);

    long rate = 0;
    const bool readable = mpg123_open_fd(file.get(), opened->descriptor()) == MPG123_OK &&
                          mpg123_scan(file.get()) == MPG123_OK &&
                          mpg123_getformat(file.get(), &rate, nullptr, nullptr) == MPG123_OK;
    // The length is negative on error, hence the floor of 0. 88200 samples at 44100 Hz give 2
    // seconds.
    return readable ? std::max<double>(mpg123_length(file.get()), 0) / rate : 0;
}

}  // namespace mq::audio
