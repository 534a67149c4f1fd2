#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/render/texture.h"
#include "support/scratch_folder.h"

namespace mq {

struct Outcome {
    int exitCode = -1;   ///< -1 if a signal ended the command.
    std::string output;  ///< Standard output and standard error.
};

/// Runs a shell command to its end.
Outcome runCommand(const std::string& command);

/// Waits for something that another process brings about. The limit is only there to end a test that hangs.
bool eventually(const std::function<bool()>& happened);

/// An X server of its own with one screen of 1280 x 768, which is `DISPLAY` while the object lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// What the screen shows.
    Pixels pixels() const;

private:
    ScratchFolder folder_;
    pid_t server_ = 0;
};

}  // namespace mq
