/*
 * Steps a 64-bit counter, mixes it into random bits and shapes those into ints and floats; the
 * shared generator lives in a slot.
 */
#include "platform/random.h"

#include <cmath>

#include "platform/slot.h"

namespace tide {
namespace {

Slot<RandomStream> g_stream;

}  // namespace

std::uint64_t RandomStream::NextBits() {
    // SplitMix64: every seed is a good one, neighbouring seeds too.
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since the span from INT_MIN to INT_MAX, 4294967295, does not fit
    // an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomStream::Value() {
    // A float holds every whole number of 24 bits exactly, so both 0 and 1 can come out.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(NextBits() & kSteps) / kSteps;
}

RandomStream& Random::Stream() {
    return *g_stream;
}

void Random::Seed(std::uint64_t seed) {
    *g_stream = RandomStream(seed);
}

}  // namespace tide
