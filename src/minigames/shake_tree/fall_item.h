#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace tide {

class Body;
class ShakeTree;

/// Something falling from a shaken tree. A tap collects it, costs power or ends the shaking, by its kind (the
/// object's `InBag`: 1, 3 and 4); on the ground it is lost.
class FallItem final : public Component, public ClickHandler, public TriggerListener {
public:
    /// The object's kinds as the level reads them.
    static constexpr int kCollect = 1;
    static constexpr int kPowerLoss = 3;
    static constexpr int kBreak = 4;

    void InitFallItem(Ref<ShakeTree> shakeTree, int itemId, int type, int num, int price, int stamina, int groupId);
    void OnPointerClick(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;
    void DestroyFallItem();

    int ItemId() const { return m_itemID; }
    int Kind() const { return m_type; }

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    /// The burst where it is tapped, under "Particle/".
    std::string m_clickFX = "FX_pick_glint";
    int m_itemID = 0;
    int m_type = 0;
    int m_num = 0;
    int m_price = 0;
    int m_stamina = 0;
    int m_groupID = 0;
    Ref<ShakeTree> m_shakeTree;
    bool m_canClick = false;
    Ref<Body> m_rigidbody;
};

}  // namespace tide
