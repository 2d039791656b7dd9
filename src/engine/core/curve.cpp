/*
 * Turns text into keys and interpolates between them. Parse marks a missing slope as NaN and fills
 * it once all keys are known, since NaturalSlope looks at both neighbours; Evaluate then needs
 * only the two keys around the time.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/maths.h"
#include "platform/parse.h"

namespace tide {
namespace {

float NaturalSlope(const std::vector<Curve::Key>& keys, std::size_t index) {
    const Curve::Key& key = keys[index];
    const Curve::Key& before = keys[index == 0 ? 0 : index - 1];
    const Curve::Key& after = keys[std::min(index + 1, keys.size() - 1)];
    if (&before == &after) return 0;
    const bool isInner = &before != &key && &after != &key;
    // A peak, a dip or a flat side gets a level slope, so the curve turns at the key itself:
    // values 0, 1.1, 1 give 1.1 * -0.1, below zero.
    if (isInner && (key.value - before.value) * (after.value - key.value) <= 0) return 0;
    return (after.value - before.value) / (after.time - before.time);
}

}  // namespace

Curve Curve::Parse(std::string_view text) {
    std::vector<Key> keys;
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<float> numbers = ParseFloats(entry);
        if (numbers.size() < 2 || numbers.size() > 3) throw std::runtime_error("a curve key is \"time value [slope]\"");
        if (!keys.empty() && numbers[0] <= keys.back().time) throw std::runtime_error("curve keys must rise in time");
        keys.push_back({numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : NAN});
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::isnan(keys[i].slope)) keys[i].slope = NaturalSlope(keys, i);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return Clamp01(time);
    // The first key later than the time: a time exactly on a key starts from it, and span stays
    // above zero.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == m_keys.end()) return from.value;

    // Cubic Hermite between the two keys.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. Level keys (0,
    // 0) and (2, 4) give 2 at time 1.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slope) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->slope);
}

}  // namespace tide
