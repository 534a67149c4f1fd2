#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

/// Where assets are found and where the game may write.
namespace mq::files {

void setSearchPaths(std::vector<std::string> folders);
std::vector<std::string> searchPaths();

/// The path of a file given by asset name or by absolute path, if it exists.
std::optional<std::string> find(const std::string& name);
bool exists(const std::string& name);
/// The whole file, read into a buffer of its size. It logs nothing: the caller knows whether the file had to be there.
/// A file longer than `most` gives only its first `most + 1` bytes, so that the caller can tell, at a bounded cost.
std::optional<std::string> read(const std::string& name,
                                std::size_t most = std::numeric_limits<std::size_t>::max() - 1);

/// Makes the folder if it can.
void setWritableFolder(const std::string& folder);
/// Absolute, and ends in a slash.
std::string writableFolder();
/// Leaves the old content or the new, whenever the process dies. A failure is logged and gives false.
bool replace(const std::string& path, const std::string& content);

}  // namespace mq::files
