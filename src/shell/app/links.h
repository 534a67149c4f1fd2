#pragma once

namespace mq {

enum class Link { StorePage, DeveloperPage, PrivacyPolicy };

/// Opens the address that the settings hold for the link.
void openLink(Link link);

}  // namespace mq
