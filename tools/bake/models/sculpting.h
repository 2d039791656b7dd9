#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/mesh.h"

// The steps that all shapes are made with.
namespace tide {

struct PatchPoint {
    Vec3 position;
    Color color;
    Vec2 uv;
};

/// A sheet of `columns` x `rows` cells, bent as `pointAt(column, row)` says. Seen from the front, columns run to the
/// right and rows upwards. Triangles without area are left out.
Geometry Patch(int columns, int rows, const std::function<PatchPoint(int column, int row)>& pointAt);

/// Gives each vertex the mean normal of the faces that meet at its position.
void SmoothNormals(Geometry& geometry);
/// Gives each triangle three vertices of its own, with its own normal.
void Facet(Geometry& geometry);
/// Adds a back to every triangle.
void AddBacks(Geometry& geometry);
/// Pushes the vertices about by up to `amount`, with noise of that wavelength.
void Roughen(Geometry& geometry, float amount, float wavelength, std::uint32_t seed);
void Transform(Geometry& geometry, const Mat4& matrix);
void Append(Geometry& whole, const Geometry& part);

/// The value at `t` (0 to 1) along evenly spaced stops, of which there is at least one.
template <class T>
T Along(const std::vector<T>& stops, float t) {
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

}  // namespace tide
