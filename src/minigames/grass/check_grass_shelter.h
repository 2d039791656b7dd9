#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace tide {

class BoxCollider;

/// The trigger box of a grass plant, which learns which level object the plant hides: the first object tagged
/// "CanBePicked" to touch it that lies behind the plant as the camera sees it, or right under its footprint.
class CheckGrassShelter final : public Component, public TriggerListener {
public:
    static constexpr std::string_view kHideableTag = "CanBePicked";

    bool HaveShelter() const { return m_haveShelter; }
    /// Null while it hides nothing, or once the hidden object is gone.
    Ref<Node> Sheleter() const { return m_sheleter; }
    Ref<BoxCollider> Box() const { return m_boxCollider; }

    /// Whether an object at that place counts as hidden by this plant.
    bool Hides(Vec3 position) const;

    void OnTriggerEnter(Collider& other) override;
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;

    Ref<BoxCollider> m_boxCollider;
    bool m_haveShelter = false;
    Ref<Node> m_sheleter;
};

}  // namespace tide
