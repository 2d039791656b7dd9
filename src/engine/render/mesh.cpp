/*
 * Builds meshes from raw lists or baked bytes, checks them and derives data from their shape.
 * Decoding ends in the constructor, which fills in missing lists and puts the triangles through
 * the same check as later changes. Each accepted change takes a new number from a shared counter,
 * while the neighbours are worked out on demand and dropped when the triangles change.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/bytes.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<std::uint64_t> g_lastRevision;

// An empty list counts as missing and is filled; one of another length throws, since all lists
// share their indices.
template <class T>
void Complete(std::vector<T>& list, std::size_t count, const T& fallback) {
    if (list.empty()) list.assign(count, fallback);
    if (list.size() != count) throw std::runtime_error("a mesh's lists differ in length");
}

}  // namespace

// Rounds to steps of 0.1 mm: x of 0.50001 and 0.50003 both give 5000 and weld, while 0.00004 and
// 0.00006 round to 0 and 1 and stay apart.
std::vector<int> WeldedVertices(const std::vector<Vec3>& positions) {
    constexpr float kStepsPerMetre = 10000;
    std::map<std::array<int, 3>, int> first;
    std::vector<int> welded;
    for (const Vec3& position : positions) {
        const Vec3 step = glm::round(position * kStepsPerMetre);
        const std::array key{ToInt(step.x), ToInt(step.y), ToInt(step.z)};
        welded.push_back(first.try_emplace(key, static_cast<int>(welded.size())).first->second);
    }
    return welded;
}

std::string Mesh::Encode(const Geometry& geometry, const Material& material, std::string_view textureLocation) {
    ByteWriter writer;
    writer.PutList(geometry.positions);
    writer.PutList(geometry.normals);
    writer.PutList(geometry.uvs);
    writer.PutList(geometry.colors);
    writer.PutList(geometry.triangles);
    writer.Put(material.surface);
    writer.Put<std::uint8_t>(material.lit);
    writer.Put(material.tint);
    writer.PutList(textureLocation);
    // The parameters carry no count and are read until the bytes run out, so they must stay last.
    for (const auto& [name, value] : material.parameters) {
        writer.PutList(name);
        writer.Put(value);
    }
    return writer.Take();
}

Asset<Mesh> Mesh::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    // Braces fix the order of these reads from left to right, which must match the order of
    // writing.
    Geometry geometry{reader.GetList<Vec3>(), reader.GetList<Vec3>(), reader.GetList<Vec2>(), reader.GetList<Color>(),
                      reader.GetList<int>()};
    Material material{reader.Get<Surface>(), reader.Get<std::uint8_t>() != 0, reader.Get<Color>()};
    if (const std::string location = reader.GetText(); !location.empty())
        material.texture = LoadAsset<Texture>(location);
    while (!reader.Rest().empty()) {
        const std::string name = reader.GetText();
        material.Set(name, reader.Get<float>());
    }
    return std::make_shared<Mesh>(std::move(geometry), std::move(material));
}

Mesh::Mesh(Geometry geometry, Material material) : m_geometry(std::move(geometry)), m_material(std::move(material)) {
    const std::size_t count = Positions().size();
    Complete(m_geometry.normals, count, Vec3(0, 1, 0));
    Complete(m_geometry.uvs, count, Vec2(0));
    Complete(m_geometry.colors, count, Color{1, 1, 1, 1});
    SetTriangles(m_geometry.triangles);
    if (count == 0) return;
    Vec3 low = Positions()[0];
    Vec3 high = low;
    for (const Vec3& position : Positions()) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    m_centre = (low + high) / 2.0f;
    m_halfSize = (high - low) / 2.0f;
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (colors.size() != Positions().size()) throw std::runtime_error("a mesh needs one colour for each vertex");
    m_geometry.colors = std::move(colors);
    m_revision = ++*g_lastRevision;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    const auto isStray = [&](int index) { return index < 0 || index >= std::ssize(Positions()); };
    // The check comes before any change, so a throw leaves the old triangles and revision in
    // place.
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isStray)) {
        throw std::runtime_error("the indices do not make triangles of the mesh's vertices");
    }
    m_geometry.triangles = std::move(triangles);
    m_neighbours.clear();
    m_revision = ++*g_lastRevision;
}

const std::vector<int>& Mesh::Neighbours() const {
    if (!m_neighbours.empty()) return m_neighbours;
    const std::vector<int> welded = WeldedVertices(Positions());
    const int corners = static_cast<int>(Triangles().size());
    // Wraps within the triangle: from corner 5, one ahead is 5 - 2 + 0 = 3. The 64-bit result
    // leaves room for the shift below.
    const auto pointAt = [&](int corner, int ahead) -> std::uint64_t {
        return welded[Triangles()[corner - corner % 3 + (corner + ahead) % 3]];
    };
    std::unordered_multimap<std::uint64_t, int> edges;
    for (int corner = 0; corner < corners; ++corner)
        edges.emplace(pointAt(corner, 0) << 32 | pointAt(corner, 1), corner);
    m_neighbours.assign(corners, -1);
    for (int corner = 0; corner < corners; ++corner) {
        // Triangles wound alike run along a shared edge in opposite directions, so the reversed
        // edge is looked up. With triangles 0 1 2 and 2 1 3, corner 1 starts 1 to 2, corner 3
        // starts 2 to 1, and 3 / 3 names triangle 1.
        for (auto [edge, end] = edges.equal_range(pointAt(corner, 1) << 32 | pointAt(corner, 0)); edge != end; ++edge) {
            // The back of a leaf shares all three points with its front, and is no neighbour.
            if (pointAt(edge->second, 2) != pointAt(corner, 2)) m_neighbours[corner] = edge->second / 3;
        }
    }
    return m_neighbours;
}

TIDE_ASSET(Mesh, Mesh::kExtension);

}  // namespace tide
