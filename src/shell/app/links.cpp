/*
 * Looks up link addresses and the access key in the settings, with built-in defaults, and opens
 * links through the host.
 */
#include "shell/app/links.h"

#include "platform/files/settings.h"
#include "platform/java/host.h"

namespace mq {
namespace {

struct Setting {
    const char* key;
    const char* fallback;

    // Reads the settings on each call and stores nothing, so a changed setting counts from the
    // next call.
    std::string value() const { return settings::getString(key, fallback); }
};

// In the order of `Link`.
constexpr Setting kLinks[] = {
    {"Link_StorePage", "https://store.example.org/marquelle-runway-dreams"},
    {"Link_DeveloperPage", "https://store.example.org/developer/marquelle"},
    {"Link_PrivacyPolicy", "https://www.example.org/marquelle/privacy"},
};

constexpr Setting kAccessKey{"AccessKey", "418"};

}  // namespace

std::string addressOf(Link link) { return kLinks[static_cast<int>(link)].value(); }

void openLink(Link link) { host().openUrl(addressOf(link)); }

std::string accessKey() { return kAccessKey.value(); }

}  // namespace mq
