#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/colour.h"
#include "core/job.h"
#include "core/row.h"

namespace bake {

// A stack of colour tables, in which the upper ones win. Cheap to copy.
class Palette {
public:
    // The base palette, with the row's `palette` on top.
    static Palette of(const Row& row);

    // `tables` is the name of a palette, a table of tokens, or a list of those. Faults are laid at `user`.
    Palette with(const Value& tables, const Row& user) const;

    // Of a token, a token's shade, or a colour written out.
    std::optional<Colour> colour(const std::string& token) const;
    // Equal for equal stacks.
    std::uint64_t key() const { return key_.value(); }

private:
    void push(const Value& tables, const Row& user, int depth);
    std::optional<Colour> resolve(const std::string& token, std::vector<const Value*>& following) const;

    std::vector<std::shared_ptr<const Value>> levels_;  // from the bottom
    Fingerprint key_;
};

}  // namespace bake
