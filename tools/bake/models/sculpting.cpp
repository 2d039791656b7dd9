/*
 * Makes and edits Geometry, whose positions, normals, uvs and colours run in parallel and are
 * indexed by triangles, three entries to a face. Patch lays out a grid with placeholder normals,
 * which SmoothNormals or Facet then replaces. Steps that move vertices freely, such as Roughen,
 * belong before the normals are made, while Transform keeps finished normals right.
 */
#include "bake/models/sculpting.h"

#include <array>
#include <stdexcept>

#include "bake/models/noise.h"

namespace tide {
namespace {

constexpr int kMostCells = 256;
// Compared with the length of FaceNormal, and so with twice the area.
constexpr float kLeastArea = 1e-9f;

/// As long as twice the triangle's area.
Vec3 FaceNormal(const Geometry& geometry, const int* corners) {
    const std::vector<Vec3>& points = geometry.positions;
    return glm::cross(points[corners[1]] - points[corners[0]], points[corners[2]] - points[corners[0]]);
}

Vec3 UnitOrUp(Vec3 vector) {
    return glm::length(vector) > 0 ? glm::normalize(vector) : Vec3(0, 1, 0);
}

// Swapping two corners reverses the winding; the normals stay as they are.
void TurnInsideOut(Geometry& geometry) {
    for (std::size_t i = 0; i < geometry.triangles.size(); i += 3) {
        std::swap(geometry.triangles[i + 1], geometry.triangles[i + 2]);
    }
}

}  // namespace

Geometry Patch(int columns, int rows, const std::function<PatchPoint(int, int)>& pointAt) {
    // Checked before pointAt is first called, so callers may divide by their step counts inside
    // it. A lathe without a profile asks for -1 rows and ends here.
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMostCells) {
        throw std::runtime_error(fmt::format("a shape has from 1 to {} steps each way", kMostCells));
    }
    Geometry geometry;
    // Points are asked for row by row, from column 0 up. Tube and Leaf carry state from call to
    // call and depend on this order.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const PatchPoint point = pointAt(column, row);
            geometry.positions.push_back(point.position);
            geometry.colors.push_back(point.color);
            geometry.uvs.push_back(point.uv);
            geometry.normals.emplace_back(0, 1, 0);
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns, the first cell of row 1 has low 3 and high 6, which gives the
            // triangles 3, 6, 7 and 3, 7, 4.
            const int low = row * (columns + 1) + column;
            const int high = low + columns + 1;
            for (const std::array<int, 3>& corners : {std::array{low, high, high + 1}, {low, high + 1, low + 1}}) {
                // Where a row shrinks to a point, as at the foot of a ball, one triangle of each
                // cell is dropped here.
                if (glm::length(FaceNormal(geometry, corners.data())) < kLeastArea) continue;
                geometry.triangles.insert(geometry.triangles.end(), corners.begin(), corners.end());
            }
        }
    }
    return geometry;
}

void SmoothNormals(Geometry& geometry) {
    const std::vector<int> welded = WeldedVertices(geometry.positions);
    std::vector<Vec3> sums(welded.size(), Vec3(0));
    for (std::size_t i = 0; i < geometry.triangles.size(); ++i) {
        // Vertices at one position share a sum, which hides seams. The normals are added at full
        // length, so larger faces weigh more. Entry 7 belongs to the triangle that starts at entry
        // 6.
        sums[welded[geometry.triangles[i]]] += FaceNormal(geometry, &geometry.triangles[i - i % 3]);
    }
    for (std::size_t i = 0; i < welded.size(); ++i) geometry.normals[i] = UnitOrUp(sums[welded[i]]);
}

void Facet(Geometry& geometry) {
    Geometry faceted;
    for (std::size_t i = 0; i < geometry.triangles.size(); ++i) {
        const int vertex = geometry.triangles[i];
        faceted.positions.push_back(geometry.positions[vertex]);
        faceted.colors.push_back(geometry.colors[vertex]);
        faceted.uvs.push_back(geometry.uvs[vertex]);
        faceted.normals.push_back(UnitOrUp(FaceNormal(geometry, &geometry.triangles[i - i % 3])));
        faceted.triangles.push_back(static_cast<int>(i));
    }
    geometry = std::move(faceted);
}

void AddBacks(Geometry& geometry) {
    // The backs keep the normals of the front, as if the sun shone through.
    Geometry backs = geometry;
    TurnInsideOut(backs);
    // Append needs two separate objects, since it would otherwise insert a vector into itself.
    Append(geometry, backs);
}

void Roughen(Geometry& geometry, float amount, float wavelength, std::uint32_t seed) {
    for (Vec3& position : geometry.positions) {
        // The noise depends on the position alone, so vertices that share a place move together
        // and no seam opens.
        const Vec3 at = position / wavelength;
        position += amount * Vec3(Noise(seed, at), Noise(seed + 1, at), Noise(seed + 2, at));
    }
}

void Transform(Geometry& geometry, const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vec3& position : geometry.positions) position = TransformPoint(matrix, position);
    for (Vec3& normal : geometry.normals) normal = UnitOrUp(turnNormal * normal);
    // A mirroring scale such as (-1, 1, 1) reverses the winding, and this turns it back.
    if (glm::determinant(matrix) < 0) TurnInsideOut(geometry);
}

void Append(Geometry& whole, const Geometry& part) {
    // Must come before the positions are added, because their old count is the offset for the new
    // indices.
    for (const int index : part.triangles) whole.triangles.push_back(static_cast<int>(whole.positions.size()) + index);
    whole.positions.insert(whole.positions.end(), part.positions.begin(), part.positions.end());
    whole.normals.insert(whole.normals.end(), part.normals.begin(), part.normals.end());
    whole.uvs.insert(whole.uvs.end(), part.uvs.begin(), part.uvs.end());
    whole.colors.insert(whole.colors.end(), part.colors.begin(), part.colors.end());
}

}  // namespace tide
