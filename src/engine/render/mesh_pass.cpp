/*
 * Draws the meshes that one viewpoint sees, with their soft shadows and the reflections in water.
 * Making a pass copies shaded vertices and shadow discs into one list and sorts the views into
 * solids, waters and the rest; Draw then hands that list over once and draws index runs from it in
 * a fixed order. A camera's pass also draws its reflections while it is made, which leaves the
 * target on a mirror's picture, so the camera's own target must be set between making the pass and
 * drawing it.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/render/mirror.h"
#include "engine/render/sunlight.h"
#include "engine/scene/node.h"
#include "platform/clock.h"

namespace tide {
namespace {

// Shadows lie on the ground, which is the plane y = 0, just high enough not to flicker.
constexpr float kShadowLift = 0.002f;
constexpr float kShadowFadeHeight = 0.9f;
// Less than the sun would throw it, so that a shadow stays in touch with its object.
constexpr float kShadowThrow = 0.3f;
constexpr Vec3 kShadowColor{0.3f, 0.15f, 0.05f};
constexpr std::uint32_t kShadowSides = 14;

struct ShadowRing {
    float radius;
    float darkness;
};
// Radii are multiples of the object's reach, darkness a share of the hub's. The last ring must
// stay the widest, since the visibility test uses it, and its 0 lets the rim fade out.
constexpr ShadowRing kShadowRings[] = {{0.7f, 0.9f}, {1.05f, 0.35f}, {1.3f, 0}};

constexpr float kUsualTide = 0.06f;
constexpr float kUsualFoam = 0.07f;
constexpr float kUsualReflection = 0.3f;
// The water starts its motion afresh this often, before the shader's floats grow coarse.
constexpr double kWaterPeriod = 7000;

// Only solids change: a tint alpha of 0.8 on the material and 0.5 on the view gives 0.4, so the
// mesh is blended. Cutouts and water keep their surface.
Surface SurfaceOf(const MeshView& view) {
    const Material& material = view.GetMaterial();
    const bool seeThrough = material.tint.a * view.Tint().a < 1;
    return material.surface == Surface::Solid && seeThrough ? Surface::Transparent : material.surface;
}

void Append(std::vector<std::uint32_t>& all, const std::vector<std::uint32_t>& indices, std::uint32_t first) {
    for (const std::uint32_t index : indices) all.push_back(first + index);
}

}  // namespace

MeshPass::MeshPass(const Camera& camera)
    : MeshPass(camera.GetViewpoint(), Sunlight::For(camera), camera.Layers(), false) {
    // Reflections wait until the water items are gathered. Mirrored passes gather no water, so the
    // nesting ends after one level.
    for (Item& water : m_waters) water.reflection = DrawReflection(*water.view, camera);
}

MeshPass::MeshPass(const Viewpoint& viewpoint, const Lighting& lighting, std::uint32_t layers, bool mirrored)
    : m_viewpoint(viewpoint), m_lighting(lighting), m_mirrored(mirrored) {
    // A reflection's pass is made while its camera's still holds its store.
    if (std::vector<Store>& spares = Spares(); !spares.empty()) {
        m_vertices = std::move(spares.back().vertices);
        m_shadows = std::move(spares.back().shadows);
        spares.pop_back();
        m_vertices.clear();
        m_shadows.clear();
    }
    for (const MeshView* view : MeshView::All()) {
        if (view->GetMesh() && view->GetNode().IsInLayers(layers)) Gather(*view);
    }
}

MeshPass::~MeshPass() {
    Spares().push_back({std::move(m_vertices), std::move(m_shadows)});
    // The largest store goes to the outermost pass, which is made first.
    std::ranges::sort(Spares(), {}, [](const Store& store) { return store.vertices.capacity(); });
}

std::vector<MeshPass::Store>& MeshPass::Spares() {
    thread_local std::vector<Store> spares;
    return spares;
}

void MeshPass::Gather(const MeshView& view) {
    const Mesh& mesh = *view.GetMesh();
    const Material& material = view.GetMaterial();
    const Surface surface = SurfaceOf(view);
    const Color tint = material.tint * view.Tint();
    if (tint.a <= 0 || (m_mirrored && surface == Surface::Water)) return;

    const Mat4& toWorld = view.GetNode().WorldMatrix();
    const Vec3 centre = TransformPoint(toWorld, mesh.Centre());
    // The columns are the box's half edges in the world. Summing their absolute values gives an
    // upright box that holds the turned one: a half size of 1 turned by 45 degrees about y reaches
    // 1.41 along x, while the ellipsoid's reach stays 1.
    const glm::mat3 axes = glm::mat3(toWorld) * glm::mat3(glm::scale(Mat4(1), mesh.HalfSize()));
    const Vec3 halfSize = glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2]);
    if (const float shadow = material.Get(Material::kShadow); shadow > 0 && !m_mirrored) {
        // The reach of the ellipsoid within the box, which does not swell when the object turns.
        AddShadow(centre, glm::sqrt(axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2]), shadow * tint.a);
    }
    // This test comes after the shadow, which can be in view while its object is not.
    if (!m_viewpoint.Sees(centre, halfSize)) return;

    // Camera and mirrored passes use separate slots, so a reflection does not disturb the faces
    // that the outer pass has yet to draw.
    ShadedMesh& shaded = view.m_shaded[m_mirrored];
    shaded.Refresh(
        mesh, {toWorld, m_viewpoint, m_lighting, tint, material.lit, material.Get(Material::kGloss),
               material.Get(Material::kVertexColor, 1), surface == Surface::Solid && !material.texture && !m_mirrored});
    auto& list = surface == Surface::Solid ? m_solids : surface == Surface::Water ? m_waters : m_translucent;
    // The size before the insertion is where this mesh's vertices begin; its own indices are
    // shifted by it when drawn.
    list.push_back({&view, &shaded, m_viewpoint.DepthOf(centre), centre.y, nullptr,
                    static_cast<std::uint32_t>(m_vertices.size())});
    m_vertices.insert(m_vertices.end(), shaded.Vertices().begin(), shaded.Vertices().end());
}

void MeshPass::AddShadow(Vec3 centre, Vec3 halfSize, float darkness) {
    // Darkness falls with the height of the underside: at 0.45 m half is left, at 0.9 m none.
    darkness *= 1 - Clamp01((centre.y - halfSize.y) / kShadowFadeHeight);
    if (darkness <= 0 || centre.y + halfSize.y <= 0) return;
    const Vec3 thrown = centre + m_lighting.direction * (centre.y * kShadowThrow);
    const Vec3 middle(thrown.x, kShadowLift, thrown.z);
    const Vec3 reach(halfSize.x, 0, halfSize.z);
    if (!m_viewpoint.Sees(middle, reach * std::rbegin(kShadowRings)->radius)) return;

    const Vec4 color = Vec4(kShadowColor, 1) * darkness;
    const auto hub = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.push_back({Vec4(middle, 1), Vec2(0), color});
    for (const ShadowRing& ring : kShadowRings) {
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        for (std::uint32_t side = 0; side < kShadowSides; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * side / kShadowSides;
            const Vec3 point = middle + reach * Vec3(std::cos(angle), 0, std::sin(angle)) * ring.radius;
            m_vertices.push_back({Vec4(point, 1), Vec2(0), color * ring.darkness});
            const std::uint32_t a = first + side;
            const std::uint32_t b = first + (side + 1) % kShadowSides;
            if (&ring == kShadowRings) {
                m_shadows.insert(m_shadows.end(), {hub, a, b});
            } else {
                // The rings lie one after another, so subtracting 14 gives the same side on the
                // ring before. The modulo in b closes the ring: side 13 joins side 0.
                m_shadows.insert(m_shadows.end(), {a - kShadowSides, a, b, a - kShadowSides, b, b - kShadowSides});
            }
        }
    }
}

const Texture* MeshPass::DrawReflection(const MeshView& water, const Camera& camera) const {
    const Mirror* mirror = water.GetNode().GetOrNull<Mirror>();
    // For textured water, the null result selects the shader without a mirror.
    if (!mirror || !mirror->Serves(camera)) return nullptr;
    Gpu& gpu = Gpu::Get();
    gpu.SetTarget(&mirror->Picture());
    gpu.Clear(kClear);
    gpu.ClearDepth();
    MeshPass(m_viewpoint.MirroredIn(mirror->Plane()), m_lighting, mirror->Layers() & camera.Layers(), true).Draw();
    return &mirror->Picture();
}

void MeshPass::Draw() {
    if (m_vertices.empty()) return;
    // Near solids first and the textured ground last, so that hidden pixels fail the depth test before they are shaded.
    std::ranges::stable_sort(m_solids, {}, [](const Item& item) {
        const Texture* texture = item.view->GetMaterial().texture.get();
        return std::tuple(texture != nullptr, texture ? std::string_view(texture->Location()) : "", item.depth);
    });
    // Far to near, as later items blend over earlier ones; the partition below is stable to keep
    // this order in both groups.
    std::ranges::stable_sort(m_translucent, std::greater(), &Item::depth);
    // Any higher water counts, wherever it lies: with waters at heights 0 and 2, an item at 1 is
    // sunk. Without water everything is afloat.
    const auto isSunk = [&](const Item& item) {
        return std::ranges::any_of(m_waters, [&](const Item& water) { return item.height < water.height; });
    };
    const auto firstAfloat = std::stable_partition(m_translucent.begin(), m_translucent.end(), isSunk);
    const std::span<const Item> afloat(firstAfloat, m_translucent.end());

    Gpu& gpu = Gpu::Get();
    gpu.SetVertices(m_vertices);
    DrawFaces(m_solids);
    gpu.Draw({.depth = DepthUse::Test, .toClip = m_viewpoint.worldToClip}, m_shadows);
    // Water writes depth, so sunk items must come before it or they would be hidden, and floating
    // ones after it or it would blend over them.
    DrawFaces(std::span(m_translucent).first(m_translucent.size() - afloat.size()));
    DrawFaces(m_waters);
    DrawOutlines();
    DrawFaces(afloat);
}

DrawState MeshPass::StateOf(const Item& item) const {
    const Material& material = item.view->GetMaterial();
    DrawState state{.shader = material.texture ? Shader::Textured : Shader::Flat,
                    .texture = material.texture.get(),
                    .depth = DepthUse::Test,
                    .toClip = m_viewpoint.worldToClip};
    switch (SurfaceOf(*item.view)) {
        case Surface::Solid:
            state.blend = false;
            state.depth = DepthUse::TestAndWrite;
            break;
        case Surface::Cutout:
            if (material.texture) state.shader = Shader::Cutout;
            state.depth = DepthUse::TestAndWrite;
            break;
        case Surface::Transparent: break;
        case Surface::Water:
            state.depth = DepthUse::TestAndWrite;
            if (!material.texture) break;
            state.shader = item.reflection ? Shader::MirrorWater : Shader::Water;
            state.reflection = item.reflection;
            state.settings = {std::fmod(Clock::GameTime(), kWaterPeriod), material.Get(Material::kTide, kUsualTide),
                              material.Get(Material::kFoam, kUsualFoam),
                              material.Get(Material::kReflection, kUsualReflection)};
            break;
    }
    return state;
}

void MeshPass::DrawFaces(std::span<const Item> items) const {
    std::vector<std::uint32_t> indices;
    DrawState pending;
    for (const Item& item : items) {
        // Only neighbours with equal states are joined, so the sorted order holds: A A B A makes
        // three runs. The first item always differs from the fresh state, whose depth is None, so
        // the first call passes no indices, as does an empty list of items.
        if (const DrawState state = StateOf(item); state != pending) {
            Gpu::Get().Draw(pending, indices);
            indices.clear();
            pending = state;
        }
        Append(indices, item.shaded->Faces(), item.first);
    }
    Gpu::Get().Draw(pending, indices);
}

void MeshPass::DrawOutlines() const {
    std::vector<std::uint32_t> indices;
    // Outlines use no texture, so those of all solids go in one call.
    for (const Item& item : m_solids) Append(indices, item.shaded->Outline(), item.first);
    Gpu::Get().Draw({.depth = DepthUse::Test, .toClip = m_viewpoint.worldToClip}, indices);
}

}  // namespace tide
