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

#include "platform/core/log.h"

namespace mq::files {
namespace {

namespace fs = std::filesystem;

std::mutex mutex;
std::vector<std::string> searched;
std::string writable = "./";

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::size_t kFailed = -1;

/// Up to `count` bytes, fewer only at the end of the file, or kFailed.
std::size_t readAll(int file, char* into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t read = ::read(file, into + got, count - got);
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
    return searched;
}

std::optional<std::string> find(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? std::optional(name) : std::nullopt;
    for (const std::string& folder : searchPaths()) {
        if (std::string path = folder + '/' + name; isFile(path)) return path;
    }
    return std::nullopt;
}

bool exists(const std::string& name) { return find(name).has_value(); }

std::optional<std::string> read(const std::string& name, std::size_t most) {
    const auto path = find(name);
    if (!path) return std::nullopt;
    const int file = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const std::size_t wanted = most + 1;
    struct stat status {};
    std::string content(::fstat(file, &status) == 0 ? std::min<std::size_t>(status.st_size, wanted) : 0, '\0');
    std::size_t got = readAll(file, content.data(), content.size());
    // It may have grown since it was measured.
    std::array<char, 4096> more{};
    for (std::size_t extra = got == content.size() ? 1 : 0; extra > 0 && got < wanted;) {
        extra = readAll(file, more.data(), std::min(more.size(), wanted - got));
        if (extra == kFailed) got = kFailed;
        if (extra == kFailed) break;
        content.resize(got);
        content.append(more.data(), extra);
        got += extra;
    }
    ::close(file);
    if (got == kFailed) return std::nullopt;
    content.resize(got);
    return content;
}

void setWritableFolder(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::lock_guard lock(mutex);
    writable = (fs::absolute(folder, ignored) / "").string();
}

std::string writableFolder() {
    const std::lock_guard lock(mutex);
    return writable;
}

bool replace(const std::string& path, const std::string& content) {
    // A draft of its own, so that two writers of one file never share one.
    std::string draft = path + ".new-XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file >= 0) {
        ::fchmod(file, 0644);
        const bool written = writeAll(file, content);
        if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    }
    logging::warn("cannot write " + path + ": " + std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

}  // namespace mq::files
