/*
 * Samples a motion about 60 times a second and writes its bones and slots as curves, beside the
 * setup pose they are measured against. `keys` lays the motion over a fresh copy of `base_` for
 * each sample and solves it; the bones and slots then read their numbers out of those postures.
 * `addCurve` drops what stays at the setup value and leaves the rest to `fitCurve`. `boneValue`
 * translates setup and samples alike, so the two can be compared.
 */
#include "skeleton/keyframes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "skeleton/curve_fit.h"

namespace bake {
namespace {

constexpr double kSamplesPerSecond = 60;
constexpr double kColourTolerance = 0.01;

// `standard` is the value that the setup leaves out, and `tolerance` is how far the fitted curve
// may stray, in the property's own unit.
struct BoneProperty {
    const char* name;
    Body::BoneNumber number;
    double standard;
    double tolerance;
};

constexpr std::array<BoneProperty, 6> kBoneProperties{{
    {"x", Body::X, 0, 0.2},
    {"y", Body::Y, 0, 0.2},
    {"rotation", Body::Turn, 0, 0.12},
    {"scaleX", Body::ScaleX, 1, 0.002},
    {"scaleY", Body::ScaleY, 1, 0.002},
    {"stretch", Body::Stretch, 1, 0.002},
}};

constexpr std::array<std::pair<const char*, Body::SlotNumber>, 4> kSlotProperties{
    {{"red", Body::Red}, {"green", Body::Green}, {"blue", Body::Blue}, {"alpha", Body::Alpha}}};

template <class Read>
void addCurve(Value& keyed, const char* name, const std::vector<Posture>& postures, double step, double setup,
              double tolerance, Read read) {
    std::vector<double> values(postures.size());
    std::ranges::transform(postures, values.begin(), read);
    // NaN compares false, so without this check a curve of NaN would look unchanged below and
    // silently vanish.
    if (!std::ranges::all_of(values, [](double value) { return std::isfinite(value); })) {
        throw std::runtime_error("a limb of length or scale 0 cannot reach");
    }
    // Up to a quarter of the tolerance counts as staying put: with a setup x of 0, the curve is
    // written once a sample passes 0.05.
    if (std::ranges::any_of(values, [&](double value) { return std::abs(value - setup) > tolerance / 4; })) {
        keyed[name] = fitCurve(values, step, tolerance);
    }
}

}  // namespace

// `solve` changes turns and stretches in place, so samples must start from the unsolved `base_`,
// while `setup_` is a solved copy. That copy is made from the member because the argument has been
// moved from, which relies on `base_` being declared first.
Keyframes::Keyframes(const Body& body, Posture base) : body_(body), base_(std::move(base)), setup_(base_) {
    body_.solve(setup_);
}

// Shifts count from the drawn place, and y and turns change sign: a joint drawn 10 below its
// parent and moved 5 further down gives y = -15. Bone 0 has no parent to count from, so only its
// own shift is written.
double Keyframes::boneValue(const Posture& posture, int bone, Body::BoneNumber number) const {
    const auto& bones = body_.rig().bones();
    const Vector drawn = bone == 0 ? Vector{} : bones[bone].at - bones[bones[bone].parent].at;
    const double value = posture.numbers[Body::ofBone(bone, number)];
    switch (number) {
        case Body::X: return drawn.x + value;
        case Body::Y: return -(drawn.y + value);
        case Body::Turn: return -value;
        default: return value;
    }
}

Value Keyframes::attachmentName(const Posture& posture, int slot) const {
    const int shown = posture.shown[slot];
    return shown == Rig::kNone ? Value() : Value(body_.rig().slots()[slot].attachments[shown].name);
}

Value Keyframes::setupOfBone(int bone) const {
    Value setup = Value::object();
    for (const BoneProperty& property : kBoneProperties) {
        // Rounding comes before the comparison, so a scale of 1.0004 counts as 1 and is left out.
        const double value = rounded(boneValue(setup_, bone, property.number));
        if (value != property.standard) setup[property.name] = value;
    }
    return setup;
}

Value Keyframes::setupOfSlot(int slot) const {
    Value setup = Value::object();
    if (setup_.shown[slot] != Rig::kNone) setup["shows"] = attachmentName(setup_, slot);
    for (const auto& [name, number] : kSlotProperties) {
        const double value = rounded(setup_.numbers[body_.ofSlot(slot, number)]);
        if (value != 1) setup[name] = value;
    }
    return setup;
}

Value Keyframes::keys(const Motion& motion) const {
    // At least one step, so even the shortest motion has a start and an end. A motion of 0.51
    // seconds gets 31 steps, hence 32 postures, and the step is stretched to fit its length
    // exactly.
    const int steps = std::max(1, static_cast<int>(std::round(motion.length() * kSamplesPerSecond)));
    Samples samples{std::vector<Posture>(steps + 1, base_), motion.length() / steps};
    for (int step = 0; step <= steps; ++step) {
        motion.apply(body_, samples.postures[step], motion.length() * step / steps);
        body_.solve(samples.postures[step]);
    }

    Value result{{"duration", motion.length()}};
    const Rig& rig = body_.rig();
    for (int bone = 0; bone < std::ssize(rig.bones()); ++bone) {
        if (Value keyed = keysOfBone(samples, bone); !keyed.empty()) result["bones"][rig.bones()[bone].name] = keyed;
    }
    for (int slot = 0; slot < std::ssize(rig.slots()); ++slot) {
        if (Value keyed = keysOfSlot(samples, slot); !keyed.empty()) result["slots"][rig.slots()[slot].name] = keyed;
    }
    return result;
}

Value Keyframes::keysOfBone(const Samples& samples, int bone) const {
    Value keyed = Value::object();
    for (const BoneProperty& property : kBoneProperties) {
        addCurve(keyed, property.name, samples.postures, samples.step, boneValue(setup_, bone, property.number),
                 property.tolerance, [&](const Posture& posture) { return boneValue(posture, bone, property.number); });
    }
    return keyed;
}

Value Keyframes::keysOfSlot(const Samples& samples, int slot) const {
    Value keyed = Value::object();
    for (const auto& [name, number] : kSlotProperties) {
        const int index = body_.ofSlot(slot, number);
        addCurve(keyed, name, samples.postures, samples.step, setup_.numbers[index], kColourTolerance,
                 [&](const Posture& posture) { return posture.numbers[index]; });
    }

    const auto& postures = samples.postures;
    // Compared with the setup and not with the first sample, so a motion that shows another
    // picture throughout still gets its key.
    if (std::ranges::all_of(postures, [&](const Posture& each) { return each.shown[slot] == setup_.shown[slot]; })) {
        return keyed;
    }
    for (std::size_t step = 0; step < postures.size(); ++step) {
        // The first picture is always written, then only changes.
        if (step > 0 && postures[step].shown[slot] == postures[step - 1].shown[slot]) continue;
        // A little early, so that rounding cannot put a key at the very end out of reach.
        const double time = std::max(0.0, rounded(step * samples.step - 0.001));
        keyed["shows"].push_back(Value::array({time, attachmentName(postures[step], slot)}));
    }
    return keyed;
}

}  // namespace bake
