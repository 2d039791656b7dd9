/*
 * Gives a mesh to rays and to the physics step. Rays are tested against each triangle in the
 * node's space, while `MakeShape` bakes the world scale into a convex hull for moving bodies or a
 * triangle mesh for still ones.
 */
#include "engine/physics/mesh_collider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/collision_shape.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/fields.h"

namespace tide {
namespace {

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int index) override {
        normal = FromBullet(hitNormal);
        triangle = index;
        // Bullet keeps the returned fraction as its new limit and reports only nearer hits after
        // that, so the last one stored is the nearest.
        return fraction;
    }

    Vec3 normal{0};
    int triangle = -1;
};

/// Calls `visit` with the three scaled corners and the index of each triangle.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Vec3 scale, Visit visit) {
    const std::vector<int>& indices = mesh.Triangles();
    // Leftover indices that do not fill a triangle are ignored: seven make two triangles.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        btVector3 corners[3];
        for (int i = 0; i < 3; ++i) corners[i] = ToBullet(mesh.Positions()[indices[first + i]] * scale);
        visit(corners, static_cast<int>(first / 3));
    }
}

}  // namespace

TIDE_COMPONENT(MeshCollider);

const Mesh* MeshCollider::GetMesh() const {
    // The collider's own mesh goes before the one that the node displays.
    if (m_mesh) return m_mesh.get();
    const MeshView* view = GetNode().GetOrNull<MeshView>();
    return view ? view->GetMesh() : nullptr;
}

Box3 MeshCollider::LocalBounds() const {
    const Mesh* mesh = GetMesh();
    return mesh ? Box3{mesh->Centre() - mesh->HalfSize(), mesh->Centre() + mesh->HalfSize()} : Box3{};
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape(bool movable) const {
    const Mesh* mesh = GetMesh();
    const Vec3 scale = GetNode().WorldScale();
    auto result = std::make_unique<CollisionShape>();
    if (!mesh || mesh->Triangles().empty()) {
        // `shape` must not be null, as the margin is set on it below and `Dynamics` adds it to a
        // compound.
        result->shape = std::make_unique<btEmptyShape>();
    } else if (movable) {
        // Bullet's triangle mesh shape is meant for objects that stand still, so a moving one gets
        // a hull, which closes over hollows and holes.
        auto hull = std::make_unique<btConvexHullShape>();
        // `false` puts off working out the bounds, which is then done once after the last point.
        for (const Vec3& position : mesh->Positions()) hull->addPoint(ToBullet(position * scale), false);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        result->shape = std::move(hull);
    } else {
        result->triangles = std::make_unique<btTriangleMesh>();
        ForEachTriangle(*mesh, scale, [&](btVector3* corners, int) {
            result->triangles->addTriangle(corners[0], corners[1], corners[2]);
        });
        // The shape reads the triangles through this pointer without owning them, so they are kept
        // in the same result and destroyed after it.
        result->shape = std::make_unique<btBvhTriangleMeshShape>(result->triangles.get(), true);
    }
    result->shape->setMargin(CollisionShape::kMargin);
    return result;
}

std::uint64_t MeshCollider::Revision() const {
    const Mesh* mesh = GetMesh();
    // Adding the mesh's own count lets an edit of the mesh outdate the shape although nothing on
    // the collider was set.
    return Collider::Revision() + (mesh ? mesh->Revision() : 0);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", m_mesh);
}

std::optional<Collider::LocalHit> MeshCollider::Intersect(Vec3 from, Vec3 to, const std::optional<LocalHit>&) const {
    // No search tree: the meshes are small, a ray reaches only those whose bounds it crosses, and a mesh that is
    // being dug changes with every ray.
    NearestTriangle nearest(ToBullet(from), ToBullet(to));
    if (const Mesh* mesh = GetMesh()) {
        // Scale 1, because `Raycast` has already brought the segment into the node's unscaled
        // space.
        ForEachTriangle(*mesh, Vec3(1),
                        [&](btVector3* corners, int index) { nearest.processTriangle(corners, 0, index); });
    }
    if (nearest.triangle < 0) return std::nullopt;
    return LocalHit{nearest.m_hitFraction, nearest.normal, nearest.triangle};
}

}  // namespace tide
