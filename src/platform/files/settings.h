#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The key-value store that outlives the process. A missing key, or one of another type, reads as false, 0 or an
/// empty text. Safe from any thread.
namespace mq::settings {

/// One JSON object, in the writable folder.
inline constexpr char kFileName[] = "settings.json";

/// Reads the store of the writable folder, in place of what was held; a damaged one reads as empty.
void open();
/// Writes the store, if anything has changed. This also happens when the process exits.
void flush();
/// Flushes, and forgets the values and the file.
void close();

bool getBool(const std::string& key);
int getInt(const std::string& key);
float getFloat(const std::string& key);
std::string getString(const std::string& key, const std::string& fallback = {});

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);

using Value = std::variant<bool, int, float, std::string>;
using Values = std::map<std::string, Value>;

/// The values in the text of a store: none if it is damaged. An entry that fits no `Value` is left out.
Values parse(std::string_view text);

}  // namespace mq::settings
