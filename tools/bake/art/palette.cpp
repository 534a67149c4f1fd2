/*
 * Stacks colour tables and looks tokens up in them from the top down. Pushing flattens names,
 * lists, inline tables and `extends` into levels, and feeds each one to the key. A lookup follows
 * tokens that stand for other tokens until it reaches a written colour, and computes a shade when
 * no table supplies it.
 */
#include "art/palette.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "core/catalogue.h"
#include "core/text.h"

namespace bake {
namespace {

constexpr int kMaxNesting = 32;

struct Shade {
    std::string_view suffix;
    double amount;  // darker below 0
};
// The sign picks the direction: "-deep" darkens by 0.4, "-pale" lightens by 0.7.
constexpr std::array kShades{Shade{"-dark", -0.15}, Shade{"-deep", -0.4}, Shade{"-light", 0.35}, Shade{"-pale", 0.7}};

}  // namespace

Palette Palette::of(const Row& row) {
    Palette palette;
    // The base palette is optional and goes to the bottom, where the row's own entries can
    // override it.
    if (row.catalogue().find("palette", "base")) palette.push("base", row, 0);
    if (row.has("palette")) palette.push(row.value("palette"), row, 0);
    return palette;
}

Palette Palette::with(const Value& tables, const Row& user) const {
    Palette palette = *this;
    palette.push(tables, user, 0);
    return palette;
}

void Palette::push(const Value& tables, const Row& user, int depth) {
    if (depth > kMaxNesting) user.fail("a palette extends itself");
    if (tables.is_array()) {
        for (const Value& table : tables) push(table, user, depth + 1);
    } else if (tables.is_object()) {
        // What a table extends is pushed first and so lies below it, which lets the table override
        // it.
        if (tables.contains("extends")) push(tables["extends"], user, depth + 1);
        levels_.push_back(std::make_shared<const Value>(tables));
        key_.add(tables.dump());
    } else if (tables.is_string()) {
        for (const std::string& word : split(tables.get_ref<const std::string&>())) {
            if (const auto equals = word.find('='); equals != word.npos) {
                // A word such as "skin=#c08040" becomes a table with that one entry, so single
                // colours can be changed in the same string that names palettes.
                push(Value{{word.substr(0, equals), word.substr(equals + 1)}}, user, depth + 1);
                continue;
            }
            const Row& entry = user.catalogue().entry("palette", word, user);
            if (entry.has("extends")) push(entry.value("extends"), entry, depth + 1);
            // The catalogue owns the table.
            levels_.emplace_back(std::shared_ptr<void>(), &entry.fields());
            key_.add(word);
        }
    } else {
        user.fail(tables.dump() + " is not a palette");
    }
}

std::optional<Colour> Palette::colour(const std::string& token) const {
    std::vector<const Value*> following;
    return resolve(token, following);
}

// An entry that is being followed is passed over, so that `skin = "skin-dark"` means the skin of a lower table.
std::optional<Colour> Palette::resolve(const std::string& token, std::vector<const Value*>& following) const {
    if (const auto literal = Colour::parse(token)) return literal;
    const auto shade = std::ranges::find_if(kShades, [&](const Shade& s) { return token.ends_with(s.suffix); });
    const std::string stem = shade == kShades.end() ? "" : token.substr(0, token.size() - shade->suffix.size());

    const auto entryOf = [&](const Value& level, const std::string& name) -> const Value* {
        const auto found = level.find(name);
        // Entries are compared by address, so the same token in a lower table still counts as a
        // different entry. As each step adds an entry to the list, a circle of references runs out
        // of candidates and ends with no colour.
        const bool usable = found != level.end() && found->is_string() && std::ranges::count(following, &*found) == 0;
        return usable ? &*found : nullptr;
    };
    for (const auto& level : levels_ | std::views::reverse) {
        const Value* exact = entryOf(*level, token);
        // Levels go before exactness: a `skin` in an upper table decides "skin-dark" even if a
        // lower table spells out "skin-dark". Within one table the exact entry wins.
        const Value* entry = exact || stem.empty() ? exact : entryOf(*level, stem);
        if (!entry) continue;
        following.push_back(entry);
        const auto& target = entry->get_ref<const std::string&>();
        if (exact) return resolve(target, following);

        // A token that stands for another takes over the shades that were chosen for that one.
        if (!Colour::parse(target)) {
            // Works on a copy, so that a failed attempt doesn't block entries for the plain lookup
            // below.
            std::vector<const Value*> branch = following;
            if (const auto chosen = resolve(target + std::string(shade->suffix), branch)) return chosen;
        }
        // Reached for a written colour, or when the target has no such shade. With `hair =
        // "skin-light"` and only `skin` in the tables, "hair-dark" first tries "skin-light-dark",
        // finds nothing, then resolves "skin-light" and darkens that.
        const auto plain = resolve(target, following);
        if (!plain) return std::nullopt;
        return shade->amount < 0 ? plain->darkened(-shade->amount) : plain->lightened(shade->amount);
    }
    return std::nullopt;
}

}  // namespace bake
