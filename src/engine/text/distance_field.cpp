#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr int kFull = 255;
constexpr float kFar = 1000;

/// The way from a pixel's centre to the nearest point of the edge found so far.
struct Way {
    float x = kFar;
    float y = kFar;
    float lengthSquared = 2 * kFar * kFar;
};

/// For a pixel that the edge runs through: its coverage tells how far off the edge is, its neighbours which way.
Way WayToOwnEdge(const std::uint8_t* pixel, int width) {
    const std::uint8_t* above = pixel - width;
    const std::uint8_t* below = pixel + width;
    const bool besideBlank = pixel[-1] == 0 || pixel[1] == 0 || *above == 0 || *below == 0;
    if (*pixel == kFull && !besideBlank) return {};

    const auto inX = static_cast<float>(above[1] + 2 * pixel[1] + below[1] - above[-1] - 2 * pixel[-1] - below[-1]);
    const auto inY = static_cast<float>(below[-1] + 2 * *below + below[1] - above[-1] - 2 * *above - above[1]);
    const float outside = 0.5f - static_cast<float>(*pixel) / kFull;
    const float factor = outside / std::max(std::sqrt(inX * inX + inY * inY), 1.0f);
    return {inX * factor, inY * factor, outside * outside};
}

/// Takes the way of the neighbour at that offset if it is shorter.
inline void TryNeighbour(Way& way, const Way& neighbour, float offsetX, float offsetY) {
    const float x = neighbour.x + offsetX;
    const float y = neighbour.y + offsetY;
    const float lengthSquared = x * x + y * y;
    if (lengthSquared < way.lengthSquared) way = {x, y, lengthSquared};
}

/// Hands the ways on from row to row, downwards for a `step` of 1 and upwards for -1.
void Sweep(std::vector<Way>& ways, int width, int step) {
    const int height = static_cast<int>(ways.size()) / width;
    const auto back = static_cast<float>(-step);
    for (int y = step > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += step) {
        Way* row = ways.data() + static_cast<std::ptrdiff_t>(y) * width;
        const Way* previous = row - static_cast<std::ptrdiff_t>(step) * width;
        for (int x = 1; x < width - 1; ++x) {
            TryNeighbour(row[x], previous[x - 1], -1, back);
            TryNeighbour(row[x], previous[x], 0, back);
            TryNeighbour(row[x], previous[x + 1], 1, back);
            TryNeighbour(row[x], row[x - 1], -1, 0);
        }
        for (int x = width - 2; x > 0; --x) TryNeighbour(row[x], row[x + 1], 1, 0);
    }
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int reach) {
    std::vector<Way> ways(coverage.size());
    for (std::ptrdiff_t i = width + 1; i < std::ssize(coverage) - width - 1; ++i) {
        if (coverage[i] != 0) ways[i] = WayToOwnEdge(&coverage[i], width);
    }
    Sweep(ways, width, 1);
    Sweep(ways, width, -1);

    std::vector<std::uint8_t> field(coverage.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const float share = std::min(std::sqrt(ways[i].lengthSquared) / static_cast<float>(reach), 1.0f);
        field[i] = static_cast<std::uint8_t>(128 + (coverage[i] > kFull / 2 ? share : -share) * 127.5f);
    }
    return field;
}

}  // namespace tide
