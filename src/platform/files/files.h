#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

/// Where assets are found and where the game may write.
namespace mq::files {

void setSearchPaths(std::vector<std::string> folders);
std::vector<std::string> searchPaths();

/// The path of a file given by asset name or by absolute path, if something of that name is there: the first search
/// folder that has the name holds it, whatever stands there, so that what the pack put in a picture's place is refused
/// with its reason rather than passed over for another pack's file. Only `open` tells whether it can be read.
std::optional<std::string> find(const std::string& name);
bool exists(const std::string& name);

constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max() - 1;

/// A regular file, opened once, so that what is read is what was checked.
class File {
public:
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    int descriptor() const { return descriptor_; }
    /// As it was opened. Its size is 0 where the system learns it only by reading, as of the kernel's own files.
    const struct stat& status() const { return status_; }
    /// The whole file from its start, into a buffer of its size, however the file has changed since it was opened. A
    /// file longer than `most` gives only its first `most + 1` bytes, so that the caller can tell, at a bounded cost.
    std::optional<std::string> readAll(std::size_t most = kAnySize) const;

private:
    friend std::optional<File> open(const std::string& name, std::string& failure);
    File(int descriptor, const struct stat& status) : descriptor_(descriptor), status_(status) {}

    int descriptor_ = -1;
    struct stat status_ {};
};

/// Opens without ever waiting, whatever stands in the file's place. Nothing if it is no regular file that may be read,
/// and then `failure` says what stands there, or stays empty if the name is not there at all.
std::optional<File> open(const std::string& name, std::string& failure);
/// The whole file, as `File::readAll` gives it. It logs nothing: the caller knows whether the file had to be there.
std::optional<std::string> read(const std::string& name, std::string& failure, std::size_t most = kAnySize);
std::optional<std::string> read(const std::string& name, std::size_t most = kAnySize);

/// Makes the folder if it can.
void setWritableFolder(const std::string& folder);
/// Absolute, and ends in a slash.
std::string writableFolder();
/// Leaves the old content or the new, whenever the process dies. A failure is logged and gives false.
bool replace(const std::string& path, const std::string& content);

}  // namespace mq::files
