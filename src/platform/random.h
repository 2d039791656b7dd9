#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tide {

/// A stream of random numbers that is the same for one seed on every machine, which the standard library's
/// distributions do not promise. Make one of your own for looks (particles, scattering); rules use `Random`.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t NextBits();
    /// In [min, max); `min` when max <= min.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t m_state;
};

/// The game's one generator. It starts from seed 0; the host seeds it.
namespace Random {

RandomStream& Stream();
void Seed(std::uint64_t seed);

inline int Range(int min, int max) {
    return Stream().Range(min, max);
}

inline float Range(float min, float max) {
    return Stream().Range(min, max);
}

inline float Value() {
    return Stream().Value();
}

}  // namespace Random
}  // namespace tide
