/*
 * Chains hashes: each step hashes the old value together with the hash of the new bytes, so both
 * the order of the calls and the split between them matter.
 */
#include "core/job.h"

namespace bake {

Fingerprint& Fingerprint::add(std::string_view bytes) {
    const std::uint64_t pair[] = {value_, std::hash<std::string_view>{}(bytes)};
    value_ = std::hash<std::string_view>{}({reinterpret_cast<const char*>(pair), sizeof pair});
    return *this;
}

Fingerprint& Fingerprint::add(Fingerprint other) { return add(std::to_string(other.value_)); }

}  // namespace bake
