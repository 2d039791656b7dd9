/*
 * Derives repeatable random numbers by hashing a seed with an index; Noise blends such numbers
 * from the eight corners of a grid cell.
 */
#include "bake/models/noise.h"

namespace tide {

std::uint32_t SubSeed(std::uint32_t seed, std::uint32_t index) {
    // Adding 1 keeps seed 0 with index 0 from mixing to 0.
    std::uint32_t mixed = seed * 0x9e3779b1u + index + 1;
    mixed = (mixed ^ mixed >> 16) * 0x85ebca6bu;
    mixed = (mixed ^ mixed >> 13) * 0xc2b2ae35u;
    return mixed ^ mixed >> 16;
}

float Chance(std::uint32_t seed, std::uint32_t index) {
    // The 24 bits that remain fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(SubSeed(seed, index) >> 8) / (1 << 23) - 1;
}

float Noise(std::uint32_t seed, Vec3 point) {
    const glm::ivec3 cell = glm::floor(point);
    // Smoothstep is level at both ends, so the slope does not jump between cells.
    const Vec3 share = glm::smoothstep(Vec3(0), Vec3(1), point - Vec3(cell));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 weight = glm::mix(1.0f - share, share, Vec3(step));
        const glm::ivec3 at = cell + step;
        sum += weight.x * weight.y * weight.z * Chance(SubSeed(SubSeed(seed, at.x), at.y), at.z);
    }
    return sum;
}

}  // namespace tide
