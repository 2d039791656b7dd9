#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/lighting.h"
#include "engine/render/viewpoint.h"

namespace tide {

class Camera;
class MeshView;
class ShadedMesh;

/// One picture of the meshes: gathers those in view and draws them in as few calls as their textures allow. Solids come
/// first, then shadows, what lies under water, the water, the solids' outlines, and the rest from far to near.
class MeshPass {
public:
    /// Draws the reflections that the camera's picture needs, so the target must be set after this.
    explicit MeshPass(const Camera& camera);
    /// Leaves its memory to the next pass.
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    /// Into the current target.
    void Draw();

private:
    struct Item {
        const MeshView* view;
        const ShadedMesh* shaded;
        float depth;
        float height;
        const Texture* reflection = nullptr;
        /// Where its vertices start among all.
        std::uint32_t first = 0;
    };

    /// The memory of the passes that are done, which the next ones take over: a frame gathers much what the last did,
    /// so its vertices (megabytes of them in the hall) need neither fresh pages nor growing.
    struct Store {
        std::vector<GpuVertex> vertices;
        std::vector<std::uint32_t> shadows;
    };
    static std::vector<Store>& Spares();

    MeshPass(const Viewpoint& viewpoint, const Lighting& lighting, std::uint32_t layers, bool mirrored);

    void Gather(const MeshView& view);
    void AddShadow(Vec3 centre, Vec3 halfSize, float darkness);
    const Texture* DrawReflection(const MeshView& water, const Camera& camera) const;
    DrawState StateOf(const Item& item) const;
    void DrawFaces(std::span<const Item> items) const;
    void DrawOutlines() const;

    Viewpoint m_viewpoint;
    Lighting m_lighting;
    bool m_mirrored;
    std::vector<Item> m_solids;
    std::vector<Item> m_waters;
    std::vector<Item> m_translucent;
    std::vector<GpuVertex> m_vertices;
    std::vector<std::uint32_t> m_shadows;
};

}  // namespace tide
