/*
 * Turns the placements of running colliders into enter events. A step refreshes a table keyed by
 * instance id, compares the pairs in which a side has moved, first by world box and then by exact
 * shape, and calls the listeners once all comparing is done. The set of touching ids in each entry
 * outlives the step, so a lasting touch is reported once.
 */
#include "engine/physics/triggers.h"

#include "engine/core/guard.h"

namespace tide {
namespace {

struct TouchFinder final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are near but still apart, with a distance above 0.
        touches |= point.getDistance() <= 0;
        return 0;
    }

    bool touches = false;
};

}  // namespace

void Triggers::Step() {
    const std::vector<Watched*> moved = Refresh();
    if (moved.empty()) return;

    std::vector<Entry> entries;
    for (auto& [id, trigger] : m_watched) {
        if (!trigger.listens) continue;
        if (trigger.moved) {
            for (auto& [otherId, other] : m_watched) Compare(trigger, other, entries);
        } else {
            for (Watched* other : moved) Compare(trigger, *other, entries);
        }
    }
    // A listener may switch off or destroy colliders of later entries, so each pair is checked
    // again just before its call.
    for (const Entry& entry : entries) {
        if (!entry.trigger || !entry.other || !entry.trigger->IsRunning() || !entry.other->IsRunning()) continue;
        if (auto* listener = entry.trigger->GetNode().GetOrNull<TriggerListener>()) {
            Guarded("OnTriggerEnter", [&] { listener->OnTriggerEnter(*entry.other); });
        }
    }
}

std::vector<Triggers::Watched*> Triggers::Refresh() {
    std::vector<Watched*> moved;
    Collider::Running().ForEach([&](Collider& collider) {
        // A new entry holds a zero matrix, which no real placement equals, so it counts as moved.
        // Map entries stay where they are in memory, which lets `moved` point at them.
        Watched& watched = m_watched[collider.InstanceId()];
        const Node& node = collider.GetNode();
        watched.seen = true;
        watched.moved = watched.placement != node.WorldMatrix() || watched.revision != collider.Revision();
        if (!watched.moved) return;
        // A move or turn alone keeps the shape, because the pose is set anew for each exact test.
        if (watched.revision != collider.Revision() || watched.shapeScale != node.WorldScale()) watched.shape.reset();
        watched.collider = collider;
        watched.placement = node.WorldMatrix();
        watched.revision = collider.Revision();
        watched.bounds = collider.WorldBounds();
        watched.listens = collider.IsTrigger() && node.GetOrNull<TriggerListener>();
        moved.push_back(&watched);
    });

    // One that was switched off is forgotten, and so enters anew when it comes back.
    const std::size_t forgotten = std::erase_if(m_watched, [](const auto& entry) { return !entry.second.seen; });
    for (auto& [id, watched] : m_watched) {
        watched.seen = false;
        if (forgotten > 0)
            std::erase_if(watched.touching, [&](std::uint64_t other) { return !m_watched.contains(other); });
    }
    return moved;
}

void Triggers::Compare(Watched& trigger, Watched& other, std::vector<Entry>& entries) {
    const bool near = trigger.bounds.Touches(other.bounds);
    if (!near && trigger.touching.empty()) return;
    // This also skips a trigger paired with itself, which happens when a moved one runs through
    // the whole table.
    if (&trigger.collider->GetNode() == &other.collider->GetNode()) return;
    const std::uint64_t id = other.collider->InstanceId();
    if (!near || !Overlap(trigger, other)) {
        trigger.touching.erase(id);
    } else if (trigger.touching.insert(id).second) {
        // Reached only if the id was not in the set before.
        entries.push_back({trigger.collider, other.collider});
    }
}

bool Triggers::Overlap(Watched& a, Watched& b) {
    // These two live for one test and are not added to the world; the shapes they borrow stay
    // owned by the entries.
    btCollisionObject first;
    btCollisionObject second;
    Place(a, first);
    Place(b, second);
    TouchFinder finder;
    m_world.contactPairTest(&first, &second, finder);
    return finder.touches;
}

void Triggers::Place(Watched& watched, btCollisionObject& object) {
    const Node& node = watched.collider->GetNode();
    if (!watched.shape) {
        // Two hollow meshes cannot be tested against each other, so a trigger is always a solid.
        watched.shape = watched.collider->MakeShape(watched.collider->IsTrigger());
        watched.shapeScale = node.WorldScale();
    }
    object.setCollisionShape(watched.shape->shape.get());
    object.setWorldTransform(PoseOf(node, watched.shape->center));
}

}  // namespace tide
