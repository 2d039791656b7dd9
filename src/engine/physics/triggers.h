#pragma once

// Private to this folder: it includes the physics library.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"

namespace tide {

/// Finds the colliders that have begun to touch a trigger. Only pairs of which one has moved are looked at, so a
/// meadow of triggers at rest costs one matrix comparison each.
class Triggers {
public:
    void Step();

private:
    struct Watched {
        Ref<Collider> collider;
        Mat4 placement{0};
        std::uint64_t revision = 0;
        Box3 bounds;
        bool seen = false;
        bool moved = false;
        bool listens = false;
        /// Made when a pair first needs the exact test, and kept while the scale stays.
        std::unique_ptr<CollisionShape> shape;
        Vec3 shapeScale{0};
        /// The ids of the colliders touching this trigger.
        std::set<std::uint64_t> touching;
    };

    struct Entry {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    std::vector<Watched*> Refresh();
    void Compare(Watched& trigger, Watched& other, std::vector<Entry>& entries);
    bool Overlap(Watched& a, Watched& b);
    static void Place(Watched& watched, btCollisionObject& object);

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    /// Stays empty: it only lends its exact test of two shapes.
    btCollisionWorld m_world{&m_dispatcher, &m_broadphase, &m_configuration};
    std::map<std::uint64_t, Watched> m_watched;
};

}  // namespace tide
