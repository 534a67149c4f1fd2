/*
 * Finds names in the search folders, opens and reads regular files, and replaces a file by way of
 * a draft. Reading goes from `find` through `open`, which checks what was opened, to
 * `File::readAll`. A failure text says why a file that was found could not be used, and stays
 * empty for one that is not there.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/core/log.h"

namespace mq::files {
namespace {

namespace fs = std::filesystem;

// Guards the two folder settings below, not the files themselves.
std::mutex mutex;
std::vector<std::string> searched;
std::string writable = "./";

bool isThere(const std::string& path) {
    struct stat status {};
    // `lstat` does not follow links, so a link to nothing counts as there. `find` then stops at
    // it, and `open` can say what is wrong with it.
    return ::lstat(path.c_str(), &status) == 0;
}

/// What stands in a file's place, where it is no regular file.
std::string kindOf(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (S_ISFIFO(status.st_mode)) return "it is a pipe, not a file";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "it is a device, not a file";
    if (S_ISSOCK(status.st_mode)) return "it is a socket, not a file";
    return "it is not a file";
}

/// Why the path could not be opened, or nothing if it is not there at all.
std::string whyNotOpened(const std::string& path, int error) {
    struct stat status {};
    switch (error) {
        case ENOENT:
            // A file that vanished after `find` saw it gives an empty text, the same as one that
            // was never there.
            return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) ? "it is a link to nothing" : "";
        case ELOOP: return "it is a link that leads round in a loop";
        case EACCES:
        case EPERM: return "it may not be read";
        case ENXIO:
            // A socket, or a device without its driver.
            if (::stat(path.c_str(), &status) == 0) return kindOf(status);
            break;
        default: break;
    }
    return std::string("it cannot be opened: ") + std::strerror(error);
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // One call may take only part: if 4 of 10 bytes are written, the next turn sends the other
        // 6. An interrupted call is simply repeated.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Becomes the largest `size_t`, which no real count of bytes reaches.
constexpr std::size_t kFailed = -1;

/// Up to `count` bytes from `offset`, fewer only at the end of the file, or kFailed.
std::size_t readAt(int file, std::size_t offset, char* into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        // `pread` leaves the descriptor's own position alone, so a file can be read whole more
        // than once.
        const ssize_t read = ::pread(file, into + got, count - got, static_cast<off_t>(offset + got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return kFailed;
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    return got;
}

}  // namespace

void setSearchPaths(std::vector<std::string> folders) {
    const std::lock_guard lock(mutex);
    searched = std::move(folders);
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(mutex);
    // Gives a copy, so `find` can walk the folders without holding the lock.
    return searched;
}

std::optional<std::string> find(const std::string& name) {
    // A name from the root skips the search folders. For other names the first folder that has it
    // wins.
    if (name.starts_with('/')) return isThere(name) ? std::optional(name) : std::nullopt;
    for (const std::string& folder : searchPaths()) {
        if (std::string path = folder + '/' + name; isThere(path)) return path;
    }
    return std::nullopt;
}

bool exists(const std::string& name) { return find(name).has_value(); }

// The -1 left behind tells the other object's destructor that it has nothing to close.
File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)), status_(other.status_) {}

File& File::operator=(File&& other) noexcept {
    // Without this check, assigning a file to itself would close its own descriptor.
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        status_ = other.status_;
    }
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> File::readAll(std::size_t most) const {
    // One byte past the limit lets the caller tell a file that is too large from one that just
    // fits: with a limit of 100, a file of 250 bytes gives 101.
    const std::size_t wanted = most + 1;
    std::string content(std::min<std::size_t>(status_.st_size, wanted), '\0');
    std::size_t got = readAt(descriptor_, 0, content.data(), content.size());
    // It may have grown since it was opened, and the kernel's own files tell no size.
    std::array<char, 4096> more{};
    // The 1 only starts the loop, which ends when a read brings nothing or the limit is reached. A
    // first read that fell short or failed skips it.
    for (std::size_t extra = got == content.size() ? 1 : 0; extra > 0 && got < wanted;) {
        extra = readAt(descriptor_, got, more.data(), std::min(more.size(), wanted - got));
        if (extra == kFailed) return std::nullopt;
        content.resize(got);
        content.append(more.data(), extra);
        got += extra;
    }
    // Must come before the resize, which would take kFailed for a huge size and throw.
    if (got == kFailed) return std::nullopt;
    content.resize(got);
    return content;
}

std::optional<File> open(const std::string& name, std::string& failure) {
    failure.clear();
    const auto path = find(name);
    if (!path) return std::nullopt;
    // Without waiting, since a pipe or a device may stand in its place; a regular file is read the same either way.
    const int descriptor = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // `errno` is passed by value, before the calls inside can change it.
        failure = whyNotOpened(*path, errno);
        return std::nullopt;
    }
    struct stat status {};
    // Asks about the descriptor and not the path, so the answer holds for the very file that was
    // opened, even if the path has since been given to another.
    if (::fstat(descriptor, &status) != 0) {
        failure = std::string("it cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        failure = kindOf(status);
    }
    if (!failure.empty()) {
        ::close(descriptor);
        return std::nullopt;
    }
    return File(descriptor, status);
}

std::optional<std::string> read(const std::string& name, std::string& failure, std::size_t most) {
    const auto file = open(name, failure);
    if (!file) return std::nullopt;
    auto content = file->readAll(most);
    if (!content) failure = std::string("it cannot be read: ") + std::strerror(errno);
    return content;
}

std::optional<std::string> read(const std::string& name, std::size_t most) {
    std::string failure;
    return read(name, failure, most);
}

void setWritableFolder(const std::string& folder) {
    std::error_code ignored;
    // An error here is not reported; it shows when a file is written there.
    fs::create_directories(folder, ignored);
    const std::lock_guard lock(mutex);
    // Joining an empty name adds the closing slash, so that file names can be appended directly.
    // With /data as the current folder, "saves" becomes "/data/saves/".
    writable = (fs::absolute(folder, ignored) / "").string();
}

std::string writableFolder() {
    const std::lock_guard lock(mutex);
    return writable;
}

// The draft lies beside the target because a rename cannot cross file systems. The rename swaps it
// in as one step, so a reader finds either the old content or the new, not a part.
bool replace(const std::string& path, const std::string& content) {
    // A draft of its own, so that two writers of one file never share one.
    std::string draft = path + ".new-XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file >= 0) {
        ::fchmod(file, 0644);
        const bool written = writeAll(file, content);
        // `close` comes first so that the descriptor is released even after a failed write, and
        // its result counts because some file systems report a write error only then.
        if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    }
    logging::warn("cannot write " + path + ": " + std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

}  // namespace mq::files
