/*
 * Turns a mesh into world-space vertices with their final colours, the indices of the faces that
 * look at the eye, and a thin fading strip along the silhouette. `Refresh` does it all in one pass
 * over the faces and, if asked, a second over their edges; `ColorAt` and `AddOutline` read the
 * conditions that it stores first. Both index lists point into the same vertices, so the three are
 * only valid together and until the next refresh.
 */
#include "engine/render/shaded_mesh.h"

#include <cmath>

namespace tide {
namespace {

constexpr float kHighlightSharpness = 24;
constexpr float kOutlinePixels = 1.1f;
// Towards the eye, so that the ground does not swallow the outline of what stands on it.
constexpr float kOutlineLiftPixels = 4;

// Unlike `Normalized`, this keeps the direction of the tiniest edges.
Vec3 Direction(Vec3 vector) {
    // A zero vector comes back as it is, which avoids a division by 0.
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

}  // namespace

void ShadedMesh::Refresh(const Mesh& mesh, const Conditions& conditions) {
    // `m_conditions` is empty at first, so the first call does the work whatever the revision.
    if (m_revision == mesh.Revision() && m_conditions == conditions) return;
    m_revision = mesh.Revision();
    m_conditions = conditions;
    m_vertices.clear();
    m_faces.clear();
    m_outline.clear();

    const Geometry& geometry = mesh.GetGeometry();
    const std::vector<int>& corners = geometry.triangles;
    const glm::mat3 linear(conditions.localToWorld);
    // A mirroring transform reverses the winding of the faces and the sign of the cofactors, and
    // this undoes both. At a scale of (-1, 1, 1) the cofactors are diagonal (1, -1, -1), which it
    // turns into the right (-1, 1, 1).
    const float handedness = glm::determinant(linear) < 0 ? -1 : 1;
    // The cofactors turn normals as the inverse transpose does, and exist at a scale of 0 too.
    const glm::mat3 turnNormal =
        handedness *
        glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]), glm::cross(linear[0], linear[1]));
    std::vector<Vec3> world;
    world.reserve(geometry.positions.size());
    for (const Vec3& position : geometry.positions) world.push_back(conditions.localToWorld * Vec4(position, 1));

    std::vector<bool> shows(corners.size() / 3);
    // The index of each mesh vertex in `m_vertices`, or -1 until a visible face uses it. Vertices
    // are thus lit once however many faces share them, and not at all if none of those shows.
    std::vector<int> shadedAs(world.size(), -1);
    for (std::size_t face = 0; face < shows.size(); ++face) {
        const int* indices = &corners[face * 3];
        const Vec3 origin = world[indices[0]];
        const Vec3 normal = glm::cross(world[indices[1]] - origin, world[indices[2]] - origin);
        // Faces seen exactly edge-on, or without any area, give 0 and are left out.
        shows[face] = handedness * glm::dot(normal, conditions.viewpoint.ToEye(origin)) > 0;
        if (!shows[face]) continue;
        for (const int index : std::span(indices, 3)) {
            if (shadedAs[index] < 0) {
                shadedAs[index] = static_cast<int>(m_vertices.size());
                const Vec4 color = ColorAt(world[index], turnNormal * geometry.normals[index], geometry.colors[index]);
                m_vertices.push_back({Vec4(world[index], 1), geometry.uvs[index], color});
            }
            m_faces.push_back(shadedAs[index]);
        }
    }

    if (!conditions.smoothOutline) return;
    const std::vector<int>& neighbours = mesh.Neighbours();
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // An edge is on the silhouette if its own face shows and the one across it is absent or
        // hidden. Both corners of such an edge have been shaded already, so `shadedAs` is not -1
        // for them.
        if (!shows[corner / 3] || (neighbours[corner] >= 0 && shows[neighbours[corner]])) continue;
        // Steps round within the triangle: from corner 7, of the face at 6 to 8, the steps 0, 1
        // and 2 give corners 7, 8 and 6.
        const auto ahead = [&](std::size_t steps) { return corners[corner - corner % 3 + (corner + steps) % 3]; };
        AddOutline(shadedAs[ahead(0)], shadedAs[ahead(1)], world[ahead(2)]);
    }
}

Vec4 ShadedMesh::ColorAt(Vec3 position, Vec3 normal, Color color) const {
    const Conditions& given = *m_conditions;
    Vec3 rgb = glm::mix(Vec3(1), Vec3(color.r, color.g, color.b), given.vertexColor);
    rgb *= Vec3(given.tint.r, given.tint.g, given.tint.b);
    if (given.lit) {
        normal = Direction(normal);
        rgb *= given.lighting.On(normal);
        if (given.gloss > 0) {
            const Vec3 halfway = Direction(Direction(given.viewpoint.ToEye(position)) - given.lighting.direction);
            // The exponent is even, so without the `max` a normal facing away from `halfway` would
            // get a highlight too.
            rgb += given.gloss * std::pow(std::max(0.0f, glm::dot(normal, halfway)), kHighlightSharpness);
        }
    }
    // Premultiplied, with the highlight scaled by alpha like the rest.
    return Vec4(rgb, 1) * (color.a * given.tint.a);
}

void ShadedMesh::AddOutline(std::uint32_t from, std::uint32_t to, Vec3 inside) {
    const Viewpoint& viewpoint = m_conditions->viewpoint;
    // Copies, since the `push_back` below can move the vertices.
    const Vec3 start = m_vertices[from].position;
    const Vec3 end = m_vertices[to].position;
    Vec3 outward = Direction(glm::cross(end - start, viewpoint.ToEye(start))) * kOutlinePixels;
    // The cross product may point either way, so it is turned from the triangle's third corner.
    // This has to come before the lift towards the eye is added.
    if (glm::dot(outward, inside - start) > 0) outward = -outward;
    outward += Direction(viewpoint.ToEye(start)) * kOutlineLiftPixels;
    const auto rim = static_cast<std::uint32_t>(m_vertices.size());
    for (const Vec3& point : {start, end}) {
        m_vertices.push_back({Vec4(point + outward * viewpoint.PixelSizeAt(point), 1), Vec2(0), Vec4(0)});
    }
    // Two triangles form the strip. With 20 vertices before, an edge from 4 to 7 gives 4 7 20 and
    // 7 21 20; the rim's colour of 0 makes it fade out.
    m_outline.insert(m_outline.end(), {from, to, rim, to, rim + 1, rim});
}

}  // namespace tide
