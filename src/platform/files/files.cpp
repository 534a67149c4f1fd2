#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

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

std::optional<std::string> read(const std::string& name) {
    const auto path = find(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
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
