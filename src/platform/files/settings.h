#pragma once

#include <string>

/// The key-value store that outlives the process. A missing key reads as false, 0 or an empty text.
namespace mq::settings {

/// Reads the store of the writable folder, in place of what was held; a damaged one reads as empty.
void open();
void flush();

bool getBool(const std::string& key);
int getInt(const std::string& key);
float getFloat(const std::string& key);
std::string getString(const std::string& key, const std::string& fallback = {});

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);

}  // namespace mq::settings
