/*
 * Builds a rig's bones and slots by laying sources over each other: the rigs that the skeleton row
 * names, innermost first, and then the row itself. A later source can change, rename, move or drop
 * what an earlier one set up, so the order of reading decides the result. Bone names turn into
 * indices while reading, so a bone must be known before a row refers to it. Palettes are only
 * gathered on the way and joined to the layers when a drawing is asked for.
 */
#include "skeleton/rig.h"

#include <fnmatch.h>

#include <algorithm>

#include "core/catalogue.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 16;
constexpr const char* kOnlyAttachment = "picture";

// Entries of `over` win.
Value merged(Value under, const Value& over) {
    under.update(over);
    return under;
}

Value withOf(const Row& row) { return row.has("with") ? row.value("with") : Value::object(); }

void appendPalettes(Value& stack, const Value& palettes) {
    for (const Value& palette : palettes.is_array() ? palettes : Value::array({palettes})) stack.push_back(palette);
}

void setAttachment(Rig::Slot& slot, const std::string& name, const Value& layers, const Row& row) {
    const Rig::Attachment attachment{name, row.child({{"draw", layers}})};
    // Replacing in place keeps the order of the attachments, and with it the one that shows.
    const auto old = std::ranges::find(slot.attachments, name, &Rig::Attachment::name);
    if (old == slot.attachments.end()) {
        slot.attachments.push_back(attachment);
    } else {
        *old = attachment;
    }
}

}  // namespace

Vector readVector(const Row& row, std::string_view key, Vector fallback) {
    const auto numbers = row.numbers(key);
    if (numbers.size() > 2) row.fail("'" + std::string(key) + "' must be [x, y]");
    return numbers.empty() ? fallback : Vector{numbers.front(), numbers.back()};
}

Rig::Rig(const Row& skeleton, const Value& with) : Rig(skeleton, with, false) {}

Rig::Rig(const Row& skeleton, const Value& with, bool rigsOnly) : skeleton_(skeleton), with_(with) {
    // The caller's `with` beats the row's own, which beats the variables that the row came with.
    const Value variables = merged(merged(skeleton.variables(), withOf(skeleton)), with);
    addRigs(skeleton, variables, 0);
    rigsAdded_ = true;
    // addCopies needs the rigs' slots alone. Stopping here also keeps `like` from building rigs
    // without end, since the row that holds it is not read again.
    if (rigsOnly) return;

    add(Row(skeleton.catalogue(), skeleton.origin(), skeleton.fields(), variables));
    // The lookup is made only for its failure on an unknown name. It waits until now because a
    // slot may follow one that is written later.
    for (const Slot& each : slots_) {
        if (!each.follows.empty()) slot(each.follows, skeleton);
    }
}

void Rig::addRigs(const Row& user, const Value& variables, int depth) {
    // The count starts at 0, so 17 levels pass and the next one fails.
    if (depth > kDeepestNesting) user.fail("rigs that include each other");
    for (const std::string& name : user.texts("rig")) {
        const Row& entry = user.catalogue().entry("rig", name, user);
        const Value filled = merged(withOf(entry), variables);
        for (const Row& rig : entry.expand(filled)) {
            rig.allowOnly({"rig", "with", "palette", "bones", "slots", "drop", "ignore", "pose", "animations"});
            // Included rigs go in before the rig that names them, so that it can change their
            // bones and slots.
            addRigs(rig, rig.variables(), depth + 1);
            add(rig);
        }
    }
}

void Rig::add(const Row& source) {
    sources_.push_back(source);
    if (source.has("palette")) appendPalettes(palette_, source.value("palette"));
    for (const Row& row : source.rows("bones")) addBone(row);
    for (const Row& row : source.rows("slots")) addSlot(row);
    // Drops run after this source's slots, so a pattern can hit those and earlier ones, but none
    // that a later source adds.
    for (const std::string& pattern : source.texts("drop")) drop(pattern);
    for (const std::string& name : source.texts("ignore")) ignored_.insert(name);
}

void Rig::addBone(const Row& row) {
    row.allowOnly({"name", "parent", "at", "bend"});
    int index = findBone(row.text("name"));
    if (index == kNone) {
        index = static_cast<int>(bones_.size());
        const int parent = bone(row.text("parent", "root"), row);
        // A new bone starts at its parent's present joint. If a later row moves the parent, this
        // position stays.
        bones_.push_back({row.text("name"), parent, bones_[parent].at});
    }
    Bone& changed = bones_[index];
    if (row.has("parent")) changed.parent = bone(row.text("parent"), row);
    // Parents stand before their children in the list. The root has index 0, so it can never be
    // given a parent.
    if (changed.parent >= index) row.fail("bone '" + changed.name + "' must come after its parent");
    changed.at = readVector(row, "at", changed.at);
    changed.bend = row.integer("bend", changed.bend);
}

void Rig::addSlot(const Row& row) {
    row.allowOnly({"name", "bone", "draw", "pictures", "palette", "alpha", "after", "before", "follows", "renames",
                   "like", "with", "role"});
    if (row.has("like")) return addCopies(row);

    // A follower may go without a name. With four slots present in the second source it becomes
    // "#4.2"; the second number tells names apart after a drop has brought the count of slots back
    // to an earlier value.
    const bool isNameless = !row.has("name") && row.has("follows");
    const std::string name =
        isNameless ? "#" + std::to_string(slots_.size()) + "." + std::to_string(sources_.size()) : row.text("name");
    const auto old = row.has("renames") ? slots_.begin() + slot(row.text("renames"), row)
                                        : std::ranges::find(slots_, name, &Slot::name);
    Slot result = old == slots_.end() ? Slot{name, name} : *old;
    result.name = name;
    change(result, row);
    if (old != slots_.end() && !row.has("after") && !row.has("before")) {
        *old = std::move(result);
        return;
    }
    // The old slot has to go first, or insert would refuse the name as given twice.
    if (old != slots_.end()) slots_.erase(old);
    insert(std::move(result), row, "");
}

// The first copy takes the name, and the others are shown and hidden with it.
void Rig::addCopies(const Row& row) {
    if (!rigsAdded_) row.fail("`like` copies the rigs' slots, so it belongs to a skeleton and not to a rig");
    // This second rig has the row's `with` on top and lacks the skeleton's own changes. A copy
    // keeps its bone index from there, so the bones must come in the same order in both.
    const Rig original(skeleton_, merged(with_, withOf(row)), true);
    const std::string name = row.text("name");
    bool isFirst = true;
    for (const std::string& like : row.texts("like")) {
        Slot copy = original.slots_[original.slot(like, row)];
        // With the name `twin` and `like` [body, arm], the copies are `twin` and `twin#arm`.
        copy.name = isFirst ? name : name + "#" + like;
        copy.follows = isFirst ? "" : name;
        // This overwrites the copy's palette, so the slot's own is fetched from the original again
        // and put behind the shared one.
        copy.palette = original.palette_;
        appendPalettes(copy.palette, original.slots_[original.slot(like, row)].palette);
        change(copy, row);
        insert(std::move(copy), row, like);
        isFirst = false;
    }
}

void Rig::change(Slot& slot, const Row& row) const {
    if (row.has("bone")) slot.bone = bone(row.text("bone"), row);
    if (row.has("palette")) appendPalettes(slot.palette, row.value("palette"));
    if (row.has("draw")) {
        // `draw` replaces the layers of the attachment that shows, whatever its name.
        const std::string shown = slot.attachments.empty() ? kOnlyAttachment : slot.attachments.front().name;
        setAttachment(slot, shown, row.value("draw"), row);
    }
    if (row.has("pictures")) {
        if (!row.value("pictures").is_object()) row.fail("'pictures' must be a table of layers by name");
        for (const auto& [name, layers] : row.value("pictures").items()) setAttachment(slot, name, layers, row);
    }
    slot.alpha = row.number("alpha", slot.alpha);
    slot.follows = row.text("follows", slot.follows);
    slot.role = row.text("role", slot.role);
}

void Rig::insert(Slot added, const Row& row, std::string after) {
    if (std::ranges::count(slots_, added.name, &Slot::name) > 0) row.fail("slot '" + added.name + "' is given twice");
    // The row's `after` beats the caller's, and `before` beats both.
    after = row.text("after", after);
    std::size_t place = slots_.size();
    if (row.has("before")) {
        place = slot(row.text("before"), row);
    } else if (!after.empty()) {
        // Slots that go after the same one keep the order in which they were written.
        place = slot(after, row) + 1;
        while (place < slots_.size() && slots_[place].placedAfter == after) ++place;
        // With slots A and B, placing C and then D after A gives A, C, D, B: D starts at 1 and
        // steps over C, which carries A here.
        added.placedAfter = after;
    }
    slots_.insert(slots_.begin() + place, std::move(added));
}

void Rig::drop(const std::string& pattern) {
    const auto matches = [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
    std::erase_if(slots_, [&](const Slot& slot) {
        // A slot goes along with the one that it follows.
        const bool dropped = matches(slot.name) || (!slot.follows.empty() && matches(slot.follows));
        if (dropped) ignored_.insert(slot.role);
        return dropped;
    });
}

int Rig::findBone(const std::string& name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? kNone : static_cast<int>(found - bones_.begin());
}

int Rig::bone(const std::string& name, const Row& user) const {
    const int index = findBone(name);
    if (index == kNone) user.fail("unknown bone '" + name + "'");
    return index;
}

std::size_t Rig::slot(const std::string& name, const Row& user) const {
    auto found = std::ranges::find(slots_, name, &Slot::name);
    // Names win over roles; by its role, a renamed slot still answers to its old name.
    if (found == slots_.end()) found = std::ranges::find(slots_, name, &Slot::role);
    if (found == slots_.end()) user.fail("unknown slot '" + name + "'");
    return found - slots_.begin();
}

Drawing Rig::drawing(const Slot& slot, const Attachment& attachment) const {
    // Joined this late, the palettes of the skeleton's own row also reach slots that came from the
    // rigs.
    Value palette = palette_;
    appendPalettes(palette, slot.palette);
    return Drawing(attachment.source.child({{"draw", attachment.source.value("draw")}, {"palette", palette}}));
}

}  // namespace bake
