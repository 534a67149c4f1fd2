#pragma once

#include <string>

namespace mq {

enum class Link { StorePage, DeveloperPage, PrivacyPolicy };

/// The address that the settings hold for the link, or its default.
std::string addressOf(Link link);
void openLink(Link link);

/// The three digits that the Java side must agree with: a setting, or its default. Safe from any thread.
std::string accessKey();

}  // namespace mq
