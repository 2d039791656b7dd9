#pragma once

#include "engine/assets/asset.h"
#include "engine/physics/collider.h"

namespace tide {

class Mesh;

/// The triangles of a mesh, hit from either side: its own `mesh`, or else the one that its node shows, with whatever
/// the game has rewritten. On a moving body or as a trigger it counts as the solid wrapped around them.
class MeshCollider final : public Collider {
public:
    /// Null when there is none; it then meets nothing.
    const Mesh* GetMesh() const;

    Box3 LocalBounds() const override;
    std::unique_ptr<CollisionShape> MakeShape(bool movable) const override;
    std::uint64_t Revision() const override;
    void Describe(Fields& fields) override;

private:
    std::optional<LocalHit> Intersect(Vec3 from, Vec3 to, const std::optional<LocalHit>& boundsHit) const override;

    Asset<Mesh> m_mesh;
};

}  // namespace tide
