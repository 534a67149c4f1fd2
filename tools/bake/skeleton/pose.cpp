/*
 * Compiles the written form of a pose into a flat list of steps that can be replayed on a posture
 * many times. `read` follows names, lists and tables down to single parts, and `readPart` sends
 * each part to the bone and slots it names, mirrored if the reading says so. Later steps win over
 * earlier ones, so the order of reading is the order of precedence. Reading a reach also registers
 * it with the `Body`, so postures must be made after the poses that will be applied to them are
 * read.
 */
#include "skeleton/pose.h"

#include <algorithm>

#include "art/colour.h"
#include "core/catalogue.h"

namespace bake {
namespace {

// Counted from depth 0, a chain of 17 names still opens; the next one is taken for a cycle.
constexpr int kDeepestNesting = 16;

std::string otherSide(std::string name) {
    if (name.ends_with("-l")) {
        name.back() = 'r';
    } else if (name.ends_with("-r")) {
        name.back() = 'l';
    }
    return name;
}

bool hasAny(const Row& row, std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return row.has(key); });
}

// `on` and `bend` are left out because they only qualify a reach.
bool setsBone(const Row& part) {
    return hasAny(part, {"turn", "angle", "x", "y", "scale", "stretch", "reach", "offset"});
}
bool setsSlot(const Row& part) { return hasAny(part, {"show", "alpha", "tint"}); }

// Several slots can share a role, so one name may address more than one slot.
bool answersTo(const Rig::Slot& slot, const std::string& name) { return slot.role == name || slot.name == name; }

// A part that sets both kinds of things needs both a bone and a slot of that name.
bool knows(const Rig& rig, const std::string& name, const Row& part) {
    const bool hasSlot = std::ranges::any_of(rig.slots(), [&](const Rig::Slot& slot) { return answersTo(slot, name); });
    return (!setsBone(part) || rig.findBone(name) != Rig::kNone) && (!setsSlot(part) || hasSlot);
}

}  // namespace

// The entry's own `with` gives the defaults and the user's overrides them. What is fingerprinted
// is the filled-in text, so the same entry with other variables counts as something else.
std::pair<Row, Reading> Reading::open(const std::string& section, const std::string& name, const Row& user) const {
    if (depth > kDeepestNesting) user.fail("'" + name + "' includes itself");
    const bool flips = name.starts_with('~');
    const Row& entry = user.catalogue().entry(section, name.substr(flips ? 1 : 0), user);

    Value variables = entry.has("with") ? entry.value("with") : Value::object();
    if (user.has("with")) variables.update(user.value("with"));
    const auto rows = entry.expand(variables);
    if (rows.size() != 1) entry.fail("a " + section + " cannot be a family");

    Value fields = rows.front().fields();
    // Once used, `with` has to go, or a pose would take it for the name of a bone or slot.
    fields.erase("with");
    fingerprint.add(fields.dump());
    // Two mirrorings cancel out: "~name" inside a mirrored entry is read as it was written.
    return {rows.front().child(fields), {body, fingerprint, mirrored != flips, depth + 1}};
}

Pose::Pose(const Value& source, const Row& user, const Reading& reading, Mode mode) : mode_(mode) {
    read(source, user, reading);
}

void Pose::read(const Value& source, const Row& user, const Reading& reading) {
    if (source.is_array()) {
        // Steps are appended, so later elements of the list override earlier ones.
        for (const Value& each : source) read(each, user, reading);
        return;
    }
    if (source.is_string()) {
        const auto [entry, inner] = reading.open("pose", source.get<std::string>(), user);
        return read(entry.fields(), entry, inner);
    }
    if (!source.is_object()) user.fail("a pose must be a name, a table or a list of those");

    // The included pose comes first, whatever its place in the table, so that the table's own
    // parts can override it.
    if (source.contains("pose")) read(source.at("pose"), user, reading);
    const Rig& rig = reading.body.rig();
    const Row table = user.child(source);
    for (const auto& [name, value] : table.fields().items()) {
        if (name == "pose") continue;
        // A bare string is short for `show`, and any other bare value for `turn`.
        const Row part = user.child(value.is_object() ? value : Value{{value.is_string() ? "show" : "turn", value}});
        part.allowOnly(
            {"turn", "angle", "x", "y", "scale", "stretch", "reach", "offset", "on", "bend", "show", "alpha", "tint"});

        if (knows(rig, name, part)) {
            readPart(name, part, reading);
        } else if (knows(rig, name + "-l", part) || knows(rig, name + "-r", part)) {
            // A name without a side means both. The part is read as for the left and once more
            // mirrored, so "arm": 20 turns "arm-l" by 20 and "arm-r" by -20. In a reading that is
            // already mirrored the two merely swap places.
            readPart(name + "-l", part, reading);
            readPart(name + "-l", part, {reading.body, reading.fingerprint, !reading.mirrored, reading.depth});
        } else if (!rig.ignores(name) && !rig.ignores(name + "-l")) {
            // Names that the rig ignores are skipped silently; the rest are errors, which catches
            // misspellings.
            user.fail(std::string("the rig has no ") + (setsBone(part) ? "bone" : "slot") + " '" + name + "'");
        }
    }
}

void Pose::readPart(const std::string& written, const Row& part, const Reading& reading) {
    const Rig& rig = reading.body.rig();
    const std::string name = reading.mirrored ? otherSide(written) : written;
    // A bone and slots may share the name. Each reader picks out only the fields that concern it.
    if (const int bone = rig.findBone(name); bone != Rig::kNone) readBone(bone, part, reading);
    for (int slot = 0; slot < std::ssize(rig.slots()); ++slot) {
        if (answersTo(rig.slots()[slot], name)) readSlot(slot, part, reading.body);
    }
}

void Pose::readBone(int bone, const Row& part, const Reading& reading) {
    // Mirroring is from left to right, so turns, angles and x change sign, while y, stretch and
    // scale do not.
    const double side = reading.mirrored ? -1 : 1;
    const bool replaces = mode_ == Mode::Replace;
    if (part.has("turn")) {
        set(Body::ofBone(bone, Body::Turn), side * part.number("turn"));
        // An angle or a reach set earlier would otherwise override this turn when the posture is
        // solved. A pose that adds leaves both in force.
        if (replaces) set(Body::ofBone(bone, Body::AngleWeight), 0);
        if (replaces) steps_.push_back({Step::ReleaseLimb, bone});
    }
    if (part.has("angle")) {
        set(Body::ofBone(bone, Body::Angle), side * part.number("angle"));
        // The angle counts from the drawing and not from the parent; `Body::solve` moves the turn
        // towards it by this weight. Coming after `turn`, it wins if a part has both.
        if (replaces) set(Body::ofBone(bone, Body::AngleWeight), 1);
    }
    if (part.has("x")) set(Body::ofBone(bone, Body::X), side * part.number("x"));
    if (part.has("y")) set(Body::ofBone(bone, Body::Y), part.number("y"));
    if (part.has("stretch")) set(Body::ofBone(bone, Body::Stretch), part.number("stretch"));
    if (part.has("scale")) {
        const Vector scale = readVector(part, "scale");
        set(Body::ofBone(bone, Body::ScaleX), scale.x);
        set(Body::ofBone(bone, Body::ScaleY), scale.y);
    }
    if (hasAny(part, {"reach", "offset"})) readReach(bone, part, reading);
}

void Pose::readReach(int bone, const Row& part, const Reading& reading) {
    const Rig& rig = reading.body.rig();
    const auto& bones = rig.bones();
    const int side = reading.mirrored ? -1 : 1;
    Vector offset = readVector(part, "offset");
    offset.x *= side;
    // The nudge is kept on the bone itself, apart from any reach, so it moves the target of
    // whichever reach is in force.
    if (mode_ == Mode::Add) {
        if (part.has("reach")) part.fail("what adds to a pose moves a limb's target by 'offset', not 'reach'");
        set(Body::ofBone(bone, Body::NudgeX), offset.x);
        set(Body::ofBone(bone, Body::NudgeY), offset.y);
        return;
    }

    const int lower = bones[bone].parent;
    // A limb needs two bones above its end, the lower and the upper one, which `solveLimb` relies
    // on.
    if (lower == Rig::kNone || bones[lower].parent == Rig::kNone) part.fail("'" + bones[bone].name + "' ends no limb");
    const int on = rig.findBone(reading.mirrored ? otherSide(part.text("on", "root")) : part.text("on", "root"));
    if (on == Rig::kNone) part.fail("unknown bone '" + part.text("on") + "'");

    // Without `reach` the target is where the bone was drawn. That is already the place of the
    // mirrored bone, so only a written target is reflected, about the root: with the root at x =
    // 100, 130 becomes 70.
    Vector target = readVector(part, "reach", bones[bone].at);
    if (part.has("reach") && reading.mirrored) target.x = 2 * bones.front().at.x - target.x;
    // A written bend is mirrored, while the drawn one already belongs to this bone.
    const int bend = part.has("bend") ? side * part.integer("bend") : bones[bone].bend;
    const int first = reading.body.ofReach({bone, on, std::clamp(bend, -1, 1)});
    // Must precede the three numbers below, because it clears every reach of this end, the new one
    // included.
    steps_.push_back({Step::ReleaseEnd, bone});
    set(first + Body::Weight, 1);
    set(first + Body::TargetX, target.x + offset.x);
    set(first + Body::TargetY, target.y + offset.y);
}

void Pose::readSlot(int slot, const Row& part, const Body& body) {
    if (part.has("show")) {
        const auto& [name, attachments] = std::tie(body.rig().slots()[slot].name, body.rig().slots()[slot].attachments);
        const std::string shown = part.text("show");
        const auto found = std::ranges::find(attachments, shown, &Rig::Attachment::name);
        if (found == attachments.end() && !shown.empty())
            part.fail("slot '" + name + "' has no picture '" + shown + "'");
        // An empty name hides the slot. Otherwise the picture is stored by its place in the list.
        steps_.push_back(
            {Step::Show, slot, static_cast<double>(shown.empty() ? Rig::kNone : found - attachments.begin())});
    }
    if (part.has("alpha")) set(body.ofSlot(slot, Body::Alpha), part.number("alpha"));
    if (part.has("tint")) {
        const auto tint = Colour::parse(part.text("tint"));
        if (!tint) part.fail("'tint' must be a colour such as \"#ffc0e0\"");
        set(body.ofSlot(slot, Body::Red), tint->red);
        set(body.ofSlot(slot, Body::Green), tint->green);
        set(body.ofSlot(slot, Body::Blue), tint->blue);
    }
}

// Replays the steps in order. Only numbers that are added heed `share`; replaced numbers, pictures
// and releases take full effect, and blending those is left to `Motion::apply`.
void Pose::apply(const Body& body, Posture& posture, double share) const {
    for (const auto& [kind, index, value] : steps_) {
        switch (kind) {
            case Step::Set: {
                double& number = posture.numbers[index];
                number = mode_ == Mode::Add ? number + share * value : value;
                break;
            }
            case Step::Show: posture.shown[index] = static_cast<int>(value); break;
            case Step::ReleaseEnd: body.releaseEnd(posture, index); break;
            case Step::ReleaseLimb: body.releaseLimb(posture, index); break;
        }
    }
}

}  // namespace bake
