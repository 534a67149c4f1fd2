/*
 * Reads a motion from a row and lays it over a posture at a given time. The constructor gathers
 * pose, layers, keys and sways, then `settleTiming` derives length, looping and the keys that
 * close a gap at either end. `apply` runs the parts in that same order, each on the result of the
 * one before, and finally blends the whole with the posture it was given by `strength`. Layers are
 * motions themselves, so both reading and applying recurse. The numbers stay unsolved throughout,
 * so that limb targets can be blended like everything else.
 */
#include "skeleton/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kLongestMotion = 600;
// Lets a time that rounding left just short of a key count as having reached it.
constexpr double kInstant = 1e-6;

Value without(Value fields, std::initializer_list<const char*> keys) {
    for (const char* key : keys) fields.erase(key);
    return fields;
}

double smoothStep(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// The slope at a key between two stretches of these slopes. The curve never swings beyond a key.
double slopeBetween(double before, double after) {
    // The harmonic mean leans to the flatter side: 1 and 3 give 1.5. Opposite signs or a flat
    // stretch give 0, which also keeps a zero sum out of the division.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace

Motion::Motion(const Row& row, const Reading& reading)
    : reversed_(row.flag("reverse")), amount_(row.number("amount", 1)) {
    row.allowOnly(
        {"pose", "motion", "with", "keys", "ease", "add", "sway", "length", "loop", "at", "amount", "ramp", "reverse"});
    if (row.has("pose")) held_ = Pose(row.value("pose"), row, reading, Pose::Mode::Replace);
    readLayers(row, reading);
    readKeys(row, reading);
    readSways(row, reading);
    // Must come last, since the natural length and the looping depend on the layers and keys.
    settleTiming(row);
}

Motion::Ease Motion::readEase(const Row& row, const std::string& fallback) {
    const std::string name = row.text("ease", fallback);
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    if (name != "smooth") row.fail("'ease' must be \"smooth\", \"linear\" or \"step\"");
    return Ease::Smooth;
}

void Motion::readLayers(const Row& row, const Reading& reading) {
    if (!row.has("motion")) return;
    const Value& list = row.value("motion");
    for (const Value& layer : list.is_array() ? list : Value::array({list})) {
        if (layer.is_string()) {
            // `inner` carries the mirroring and one more level of depth, so a motion that names
            // itself fails instead of recursing for ever.
            const auto [entry, inner] = reading.open("motion", layer.get<std::string>(), row);
            layers_.emplace_back(entry, inner);
        } else if (layer.is_object()) {
            layers_.emplace_back(row.child(layer), reading);
        } else {
            row.fail("a motion must be a name or a table");
        }
    }
}

void Motion::readKeys(const Row& row, const Reading& reading) {
    const auto mode = row.flag("add") ? Pose::Mode::Add : Pose::Mode::Replace;
    const std::string ease = row.text("ease", "smooth");
    for (const Row& key : row.rows("keys")) {
        const double time = key.number("at");
        if (time < 0 || (!keys_.empty() && time <= keys_.back().time)) row.fail("keys must be in order of time");
        // `Pose` takes the remaining names for bones and slots, so the key's own fields are
        // removed first.
        keys_.push_back({time, readEase(key, ease), Pose(without(key.fields(), {"at", "ease"}), row, reading, mode)});
    }
}

void Motion::readSways(const Row& row, const Reading& reading) {
    for (const Row& sway : row.rows("sway")) {
        // Sways add whatever the row says, because `apply` scales them by a sine that swings
        // between -1 and 1.
        sways_.push_back({sway.number("cycles", 1), sway.number("phase", 0),
                          Pose(without(sway.fields(), {"cycles", "phase"}), row, reading, Pose::Mode::Add)});
    }
}

void Motion::settleTiming(const Row& row) {
    // Such a layer is stretched over the whole motion, so it is the one that suggests the length.
    const auto fillsWhole = [](const Motion& layer) { return !layer.loops_ && !layer.start_; };
    const auto leading = std::ranges::find_if(layers_, fillsWhole);
    double natural = 1;
    if (!keys_.empty() && keys_.back().time > 0) {
        natural = keys_.back().time;
    } else if (!layers_.empty()) {
        natural = (leading == layers_.end() ? layers_.front() : *leading).length_;
    }
    length_ = row.number("length", natural);
    // Put as a negation so that NaN fails too.
    if (!(length_ > 0 && length_ <= kLongestMotion)) row.fail("a motion must last more than 0 and at most 600 seconds");
    if (!keys_.empty() && keys_.back().time > length_) row.fail("a key lies beyond the motion's length");

    // A single number serves as both ramps, being front and back at once.
    if (!row.numbers("ramp").empty()) {
        rampIn_ = row.numbers("ramp").front();
        rampOut_ = row.numbers("ramp").back();
    }
    if (row.has("at")) start_ = row.number("at");
    // Unless told otherwise, a motion loops only if nothing in it has a beginning and an end: no
    // keys, no ramp, and no layer that fills the whole.
    loops_ = row.flag("loop", keys_.empty() && !row.has("ramp") && leading == layers_.end());

    if (keys_.empty()) return;
    // Closes the loop with a copy of the first key one length later. Keys at 0.2 and 0.6 in a
    // motion of length 1 get a third at 1.2, and `applyKeys` moves times before 0.2 on by 1 to
    // land in that last stretch.
    if (loops_ && keys_.back().time < keys_.front().time + length_) {
        keys_.push_back({keys_.front().time + length_, Ease::Smooth, keys_.front().pose});
    } else if (keys_.front().time > 0) {
        // The new key has an empty pose, so the motion sets out from whatever lies under it.
        keys_.insert(keys_.begin(), {0, readEase(row, "smooth")});
    }
}

void Motion::apply(const Body& body, Posture& posture, double time) const {
    // Everything below sees the turned time, the ramps included: `rampIn_` then shapes the end of
    // what is played.
    if (reversed_) time = length_ - time;
    const Posture under = posture;
    held_.apply(body, posture);
    for (const Motion& layer : layers_) applyLayer(layer, body, posture, time);
    if (!keys_.empty()) applyKeys(body, posture, time);
    for (const Sway& sway : sways_) {
        sway.pose.apply(body, posture, std::sin(2 * std::numbers::pi * (sway.cycles * time / length_ + sway.phase)));
    }

    const double share = strength(time);
    if (share == 1) return;
    for (std::size_t index = 0; index < posture.numbers.size(); ++index) {
        posture.numbers[index] = std::lerp(under.numbers[index], posture.numbers[index], share);
    }
    // Pictures cannot be blended, so they switch halfway up the ramp. With an amount of 0.6 they
    // change when the share reaches 0.3; without ramps they show at once.
    if (share < amount_ / 2) posture.shown = under.shown;
}

double Motion::strength(double time) const {
    return amount_ * (rampIn_ > 0 ? smoothStep(time / rampIn_) : 1) *
           (rampOut_ > 0 ? smoothStep((length_ - time) / rampOut_) : 1);
}

void Motion::applyLayer(const Motion& layer, const Body& body, Posture& posture, double time) const {
    // Plays at its own speed from its start, does nothing before that, and holds its last posture
    // afterwards.
    if (layer.start_) {
        if (time >= *layer.start_) layer.apply(body, posture, std::min(time - *layer.start_, layer.length_));
        return;
    }
    // Loops are fitted in a whole number of times, so they end where the motion ends: a layer of
    // 0.9 in a motion of 2 makes two passes, each stretched to 1 second.
    const double passes = layer.loops_ ? std::max(1.0, std::round(length_ / layer.length_)) : 1;
    const double progress = passes * time / length_;
    // The cap keeps the very end in the last pass. At time 2 of that example, progress 2 gives the
    // layer's end, 0.9, and not its start.
    layer.apply(body, posture, (progress - std::min(std::floor(progress), passes - 1)) * layer.length_);
}

void Motion::applyKeys(const Body& body, Posture& posture, double time) const {
    if (time < keys_.front().time) time += length_;
    const int last = static_cast<int>(keys_.size()) - 1;
    // The last key that has been reached. There is one, because the first key lies at 0 unless the
    // motion loops, and then the time was moved on above.
    const int from =
        static_cast<int>(std::ranges::upper_bound(keys_, time + kInstant, {}, &Key::time) - keys_.begin()) - 1;
    if (from == last || keys_[from].ease == Ease::Step) return keys_[from].pose.apply(body, posture);

    // Both ends are laid over the same posture, so a number that neither key names comes out
    // unchanged.
    const auto posed = [&](int key) {
        Posture result = posture;
        keys_[key].pose.apply(body, result);
        return result;
    };
    // The stretches on either side shape the curve. Where there is none, it starts or ends at rest.
    const int before = from > 0 ? from - 1 : loops_ ? last - 1 : from;
    const int after = from + 1 < last ? from + 2 : loops_ ? 1 : from + 1;
    const double spanBefore = keys_[before + 1].time - keys_[before].time;
    const double span = keys_[from + 1].time - keys_[from].time;
    const double spanAfter = keys_[after].time - keys_[after - 1].time;
    const Posture earlier = posed(before), start = posed(from), end = posed(from + 1), later = posed(after);

    const double t = (time - keys_[from].time) / span, rest = 1 - t;
    for (std::size_t index = 0; index < posture.numbers.size(); ++index) {
        const double a = start.numbers[index], b = end.numbers[index];
        const double slope = (b - a) / span;
        const double leaving = slopeBetween((a - earlier.numbers[index]) / spanBefore, slope);
        const double arriving = slopeBetween(slope, (later.numbers[index] - b) / spanAfter);
        posture.numbers[index] = keys_[from].ease == Ease::Linear
                                     ? std::lerp(a, b, t)
                                     : a + (b - a) * smoothStep(t) + span * t * rest * (leaving * rest - arriving * t);
    }
    // The earlier key's pictures hold until the next key is reached.
    posture.shown = start.shown;
}

}  // namespace bake
