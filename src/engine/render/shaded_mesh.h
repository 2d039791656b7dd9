#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gpu_vertex.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/viewpoint.h"

namespace tide {

/// One instance of a mesh, ready to draw: in world space, lit, and without the faces that look away. Doing this here
/// lets any number of instances share a draw call, and it is redone only when something it depends on has changed.
class ShadedMesh {
public:
    /// All that the result depends on, besides the mesh.
    struct Conditions {
        Mat4 localToWorld;
        Viewpoint viewpoint;
        Lighting lighting;
        Color tint;
        bool lit;
        float gloss;
        float vertexColor;
        bool smoothOutline;

        bool operator==(const Conditions&) const = default;
    };

    void Refresh(const Mesh& mesh, const Conditions& conditions);

    const std::vector<GpuVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Faces() const { return m_faces; }
    /// A strip one pixel wide that fades out from the silhouette: smooth edges at a fraction of multisampling's cost.
    const std::vector<std::uint32_t>& Outline() const { return m_outline; }

private:
    Vec4 ColorAt(Vec3 position, Vec3 normal, Color color) const;
    void AddOutline(std::uint32_t from, std::uint32_t to, Vec3 inside);

    std::optional<Conditions> m_conditions;
    std::uint64_t m_revision = 0;
    std::vector<GpuVertex> m_vertices;
    std::vector<std::uint32_t> m_faces;
    std::vector<std::uint32_t> m_outline;
};

}  // namespace tide
