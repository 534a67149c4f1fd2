#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The platform log. Safe from any thread.
namespace mq::logging {

enum class Level { Debug, Warning };

/// Debug lines reach the sink, but the default sink (standard error) prints warnings only.
void debug(std::string_view tag, std::string_view message);
void warn(std::string_view message);
/// Warns "missing asset <name>", with why after a colon if that is known, once for each name.
void missingAsset(std::string_view name, std::string_view why = {});

/// Replaces the sink (empty: the default one) and forgets which assets were reported.
void setSink(std::function<void(Level, const std::string& line)> sink);

}  // namespace mq::logging
