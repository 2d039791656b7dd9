/*
 * Converts numbers, rotations and colour text, with a fallback where an input has no proper
 * answer: a limit, a zero vector, no rotation or nullopt. ToEuler undoes the turn order of
 * FromEuler, so the two must change together.
 */
#include "engine/core/maths.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace tide {
namespace {

template <class Integer>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // As a double the 64-bit maximum rounds up to 2^63, which no longer fits, so equality must be
    // caught before the cast.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

float WrappedDegrees(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    // Brings -90 to 270, but takes -0.00001 as rounding noise and gives 0 rather than a value just
    // under 360.
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

int ToInt(double value) {
    return Truncate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
    // A turn in the plane, as most figures make, has two turns of exactly +0, whose product is exactly no rotation:
    // starting from that gives the same bits without their sines and cosines.
    if (std::bit_cast<std::uint32_t>(degrees.x) == 0 && std::bit_cast<std::uint32_t>(degrees.y) == 0) {
        return Quat(1, 0, 0, 0) * glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
    }
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The turned z axis is (sin y cos x, -sin x, cos y cos x), so its length in the ground plane
    // is cos x, and x lies between -90 and 90 before wrapping.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float x = std::atan2(-axes[2].y, level);
    // Looking straight up or down, y and z turn about the same line: y takes it all.
    if (level < 1e-4f) return {WrappedDegrees(x), WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {WrappedDegrees(x), WrappedDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 x = Normalized(glm::cross(up, z));
    // An up that is zero or along forward gives no sideways direction; another axis stands in,
    // chosen so that it is not nearly along forward itself.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", kWhite},        {"black", kBlack},       {"clear", kClear},         {"red", Hex(0xff0000)},
        {"green", Hex(0x008000)}, {"blue", Hex(0x0000ff)}, {"yellow", Hex(0xffff00)}, {"grey", Hex(0x808080)}};
    for (const auto& [name, color] : kNames) {
        if (text == name) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Anything but hex digits stops the parse short of the end. Too many digits still reach it,
    // and fail on the length below.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Doubles each digit: #f80 becomes 0xff8800.
        case 3: return Hex((bits & 0xf00) * 0x1100 | (bits & 0xf0) * 0x110 | (bits & 0xf) * 0x11);
        case 6: return Hex(bits);
        // The last two digits are alpha: #ff000080 gives red at 128 / 255.
        case 8: return Hex(bits >> 8, float(bits & 0xff) / 255);
        default: return std::nullopt;
    }
}

}  // namespace tide
