#pragma once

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
/// The whole file. It logs nothing: the caller knows whether the file had to be there.
std::optional<std::string> read(const std::string& name);

/// Makes the folder if it can.
void setWritableFolder(const std::string& folder);
/// Absolute, and ends in a slash.
std::string writableFolder();
/// Leaves the old content or the new, whenever the process dies. A failure is logged and gives false.
bool replace(const std::string& path, const std::string& content);

}  // namespace mq::files
