/*
 * Runs the draw calls of a recorded frame again one at a time and prints a line for each, then the
 * totals. The walk over the commands remembers the current target, vertices and uploaded indices,
 * and these are set on the GPU again before each timed draw. The pixels are worked out from the
 * recorded vertices, not asked of the GPU. Clears and copies are printed but not run.
 */
#include "bench/draws.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <variant>

#include <fmt/format.h>

#include "bench/frames.h"
#include "engine/render/texture.h"
#include "platform/display.h"

namespace tide {
namespace {

// Indexed by the value of Shader, so the order must follow the enum; the assertion below catches a
// wrong count but not a wrong order.
constexpr std::array kShaderNames{"flat", "textured", "cutout", "grey", "field", "water", "mirror", "blur", "dissolve"};
static_assert(kShaderNames.size() == static_cast<std::size_t>(Shader::Count));

/// The area in pixels of a triangle given in clip space, cut to a target of `size` pixels.
double CoveredPixels(const GpuVertex& a, const GpuVertex& b, const GpuVertex& c, Vec2 size) {
    // A cut adds at most one corner to a convex shape, so three corners and four cuts give at most
    // 7.
    std::array<Vec2, 12> corners{};
    std::size_t count = 0;
    for (const GpuVertex* vertex : {&a, &b, &c}) {
        // A corner at or behind the eye cannot be projected, so the whole triangle counts as
        // nothing.
        if (vertex->position.w <= 0) return 0;
        // Maps -1..1 to 0..size: on a target 800 wide, x = 0.5 with w = 1 lands at 1.5 * 0.5 * 800
        // = 600.
        corners[count++] = (Vec2(vertex->position) / vertex->position.w + 1.0f) * 0.5f * size;
    }
    // Cut by each side of the target in turn.
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, size.x), Vec3(0, 1, 0), Vec3(0, -1, size.y)}) {
        std::array<Vec2, 12> kept{};
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            // Zero or more is inside: for the side (-1, 0, 800), x = 900 gives -100.
            const float fromSide = side.x * from.x + side.y * from.y + side.z;
            const float toSide = side.x * to.x + side.y * to.y + side.z;
            if (fromSide >= 0) kept[keptCount++] = from;
            // The signs differ, so the divisor is never zero. From x = 600 to 900 with the edge at
            // 800, the values are 200 and -100, and the cut falls 2/3 of the way, at 800.
            if ((fromSide >= 0) != (toSide >= 0))
                kept[keptCount++] = glm::mix(from, to, fromSide / (fromSide - toSide));
        }
        corners = kept;
        count = keptCount;
    }
    // The cross products of neighbouring corners add up to twice the area, signed by the winding:
    // (0, 0), (10, 0), (0, 10) give 100, hence 50 pixels.
    double twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % count];
        twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

void PrintDraws(const GpuRecording& recording, int repetitions) {
    Gpu& gpu = Gpu::Get();
    const Texture* target = nullptr;
    std::optional<std::span<const GpuVertex>> vertices;
    // The frame's one upload of indices, of which its ranged draws take runs.
    std::optional<std::span<const std::uint32_t>> uploaded;
    const auto prepare = [&] {
        gpu.SetTarget(target);
        if (vertices) gpu.SetVertices(*vertices);
        if (uploaded) gpu.SetIndices(*uploaded);
    };
    // Each draw is timed with the processor's caches emptied of what the one before it read, as in a frame, where
    // the calls around it read other pictures.
    std::vector<std::uint8_t> sweep(std::size_t{64} << 20);
    // The first Finish keeps the preparation out of the time, and the second brings the whole draw
    // into it. The sum is divided by the repetitions, so there must be at least one.
    const auto cpuMsOf = [&](const std::function<void()>& draw) {
        double ms = 0;
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            prepare();
            Display::Finish();
            std::memset(sweep.data(), repetition, sweep.size());
            ms += CpuTimeOf([&] {
                draw();
                Display::Finish();
            });
        }
        return ms / repetitions;
    };
    fmt::print("{:>4} {:>9} {:>5} {:>5} {:>11} {:>9} {:>11} {:>8}\n", "call", "shader", "blend", "depth", "texture",
               "triangles", "pixels", "cpu ms");
    double allPixels = 0;
    double allMs = 0;
    int call = 0;
    for (const GpuRecording::Command& command : recording.commands) {
        if (const auto* set = std::get_if<GpuRecording::Target>(&command)) target = set->texture;
        if (const auto* set = std::get_if<GpuRecording::Vertices>(&command)) {
            vertices = recording.VerticesOf(set->run);
            fmt::print("     {} vertices\n", vertices->size());
        }
        if (std::holds_alternative<GpuRecording::Clear>(command)) fmt::print("     clear\n");
        if (std::holds_alternative<GpuRecording::Copy>(command)) fmt::print("     copy\n");
        if (const auto* set = std::get_if<GpuRecording::Indices>(&command)) uploaded = recording.IndicesOf(set->run);
        const auto* draw = std::get_if<GpuRecording::Draw>(&command);
        const auto* ranged = std::get_if<GpuRecording::DrawRange>(&command);
        // A ranged draw needs an upload before it, and both kinds need vertices; without them a
        // draw is left out of the totals too.
        if ((!draw && !(ranged && uploaded)) || !vertices) continue;
        const DrawState& state = draw ? draw->state : ranged->state;
        const std::span<const std::uint32_t> indices =
            draw ? recording.IndicesOf(draw->indices) : uploaded->subspan(ranged->first, ranged->count);
        const Vec2 size = target ? target->Size() : Vec2(Display::Size());
        double pixels = 0;
        for (std::size_t at = 0; at + 3 <= indices.size(); at += 3) {
            pixels += CoveredPixels((*vertices)[indices[at]], (*vertices)[indices[at + 1]],
                                    (*vertices)[indices[at + 2]], size);
        }
        // What an empty draw costs is taken off: 0.9 ms with the draw and 0.2 ms without it leave
        // 0.7.
        const double bare = cpuMsOf([] {});
        const double ms = cpuMsOf([&] {
                              if (draw) return gpu.Draw(state, indices);
                              gpu.DrawRange(state, ranged->first, ranged->count, ranged->lowest, ranged->highest);
                          }) -
                          bare;
        const Texture* texture = state.texture;
        fmt::print("{:>4} {:>9} {:>5} {:>5} {:>11} {:>9} {:>11.0f} {:>8.2f}{}\n", call++,
                   kShaderNames.at(static_cast<std::size_t>(state.shader)), state.blend ? "on" : "off",
                   state.depth == DepthUse::None ? "-" : "test",
                   texture ? fmt::format("{}x{}", texture->Width(), texture->Height()) : "-", indices.size() / 3,
                   pixels, ms, target ? "  (into a texture)" : "");
        allPixels += pixels;
        allMs += ms;
    }
    // Pixels drawn into textures count too: 1,250,000 pixels on a screen of 1000 by 500 are 2.5
    // screens' worth.
    fmt::print("all {} calls: {:.0f} pixels, {:.2f} screens' worth; {:.2f} processor ms\n", call, allPixels,
               allPixels / (Display::Size().x * Display::Size().y), allMs);
}

}  // namespace tide
