/*
 * Turns evenly spaced samples into a few curve keys by splitting where the curve strays most.
 * `fitCurve` answers nearly flat input with a single key and hands the rest to `Fitter`, which
 * keys the first sample, tries one curve to the last, and splits at the worst sample until the
 * tolerance holds. `rounded` shortens the numbers that are written.
 */
#include "skeleton/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {
namespace {

class Fitter {
public:
    Fitter(std::span<const double> samples, double step, double tolerance)
        : samples_(samples), step_(step), tolerance_(tolerance) {}

    Value fit() {
        addKey(0);
        addKeysAfter(0, samples_.size() - 1);
        return keys_;
    }

private:
    struct Slopes {
        double in, out;  // per sample
    };

    Slopes slopes(std::size_t at) const {
        const double in = at > 0 ? samples_[at] - samples_[at - 1] : samples_[1] - samples_[0];
        const double out = at + 1 < samples_.size() ? samples_[at + 1] - samples_[at] : in;
        // A corner keeps a slope for each side. Gentler bends share the mean, so the curve runs
        // through the key without a kink.
        const bool isCorner = std::abs(in - out) > 4 * tolerance_;
        return isCorner ? Slopes{in, out} : Slopes{(in + out) / 2, (in + out) / 2};
    }

    double curve(std::size_t from, std::size_t to, std::size_t at) const {
        const double span = to - from, t = (at - from) / span, rest = 1 - t;
        return std::lerp(samples_[from], samples_[to], t * t * (3 - 2 * t)) +
               span * t * rest * (slopes(from).out * rest - slopes(to).in * t);
    }

    void addKeysAfter(std::size_t from, std::size_t to) {
        std::size_t worst = from;
        double worstError = tolerance_;
        for (std::size_t at = from + 1; at < to; ++at) {
            const double error = std::abs(curve(from, to, at) - samples_[at]);
            if (error > worstError) std::tie(worst, worstError) = std::pair{at, error};
        }
        // No sample between strayed too far if `worst` never moved. Otherwise the left part goes
        // first, which keeps the keys in order of time.
        if (worst == from) return addKey(to);
        addKeysAfter(from, worst);
        addKeysAfter(worst, to);
    }

    void addKey(std::size_t at) {
        const double in = rounded(slopes(at).in / step_, 0.01), out = rounded(slopes(at).out / step_, 0.01);
        Value key{rounded(at * step_, 0.0001), rounded(samples_[at])};
        // A key is [time, value, in, out]: equal slopes are written once, and two zeros not at
        // all.
        if (in != 0 || out != 0) key.push_back(in);
        if (in != out) key.push_back(out);
        keys_.push_back(std::move(key));
    }

    std::span<const double> samples_;
    double step_;
    double tolerance_;
    Value keys_ = Value::array();
};

}  // namespace

// Dividing by a whole number gives the double nearest to the short decimal, 123 / 1000 for 0.1234.
// Adding 0.0 turns -0 into 0.
double rounded(double value, double unit) { return std::round(value / unit) / std::round(1 / unit) + 0.0; }

Value fitCurve(std::span<const double> samples, double step, double tolerance) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // With a tolerance above 0 a lone sample ends here too, so `Fitter` can read `samples_[1]`.
    if (highest - lowest < tolerance / 10) return Value::array({Value{0, rounded(samples.front())}});
    return Fitter(samples, step, tolerance).fit();
}

}  // namespace bake
