#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/maths.h"
#include "engine/render/material.h"

namespace tide {

/// Vertices as parallel lists, and triangles as three indices each, clockwise when seen from the front.
struct Geometry {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

/// For each vertex, the first one at its position: seams and facets repeat their corners.
std::vector<int> WeldedVertices(const std::vector<Vec3>& positions);

/// A shape with the material it is normally shown in. It stays in memory, for colliders and for the game to read.
class Mesh final : public AssetBase {
public:
    static constexpr const char* kExtension = ".mesh";
    static constexpr const char* kDefaultFolder = "Models/";

    /// The baked form. The material's texture is named by `textureLocation`, which may be empty.
    static std::string Encode(const Geometry& geometry, const Material& material, std::string_view textureLocation);
    static Asset<Mesh> Decode(std::string_view bytes);

    /// Missing normals point up, missing colours are white. Throws if the lists do not agree.
    explicit Mesh(Geometry geometry, Material material = {});

    const Geometry& GetGeometry() const { return m_geometry; }
    const std::vector<Vec3>& Positions() const { return m_geometry.positions; }
    const std::vector<Color>& Colors() const { return m_geometry.colors; }
    const std::vector<int>& Triangles() const { return m_geometry.triangles; }
    const Material& GetMaterial() const { return m_material; }
    /// The box round the vertices.
    Vec3 Centre() const { return m_centre; }
    Vec3 HalfSize() const { return m_halfSize; }

    /// One for each vertex.
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<int> triangles);
    /// Differs between any two meshes and after any change, so that what was derived from a mesh can be kept.
    std::uint64_t Revision() const { return m_revision; }

    /// For each corner of `Triangles`, the triangle across the edge that starts there, or -1.
    const std::vector<int>& Neighbours() const;

private:
    Geometry m_geometry;
    Material m_material;
    Vec3 m_centre{0};
    Vec3 m_halfSize{0};
    std::uint64_t m_revision = 0;
    mutable std::vector<int> m_neighbours;
};

}  // namespace tide
