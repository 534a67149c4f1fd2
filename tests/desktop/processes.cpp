#include "desktop/processes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/files/files.h"

// D-Bus and the graphics driver leak a little once a window has been open. Headless runs are still checked for leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace mq {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 768;

}  // namespace

Outcome runCommand(const std::string& command) {
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    Outcome outcome;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
    if (const int status = pclose(pipe); WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

bool eventually(const std::function<bool()>& happened) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 1min;
    while (!happened()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    server_ = fork();
    if (server_ < 0) throw std::runtime_error("cannot start Xvfb");
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x768x24", "-fbdir",
               folder_.path().c_str(), "-noreset", "-nolisten", "tcp", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);

    // The server picks a free number, and tells it once it takes clients.
    std::string display = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    setenv("LSAN_OPTIONS", __asan_default_options(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("LSAN_OPTIONS");
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

Pixels VirtualDisplay::pixels() const {
    // The server keeps its screen in this file, which ends in the pixels: blue, green, red and a spare byte.
    const std::string dump = files::read(folder_ / "Xvfb_screen0").value();
    Pixels screen{kScreenWidth, kScreenHeight, {dump.end() - kScreenWidth * kScreenHeight * 4, dump.end()}};
    for (std::size_t i = 0; i < screen.rgba.size(); i += 4) {
        std::swap(screen.rgba[i], screen.rgba[i + 2]);
        screen.rgba[i + 3] = 255;
    }
    return screen;
}

}  // namespace mq
