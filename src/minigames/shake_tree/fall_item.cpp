/*
 * Carries one falling object's values from `InitFallItem` to the tap that reports them.
 * `m_canClick` is the state the methods share: it is false before `InitFallItem` and after a tap
 * or loss, and then updates, ground contacts and taps do nothing. The pause and finish flags come
 * from `ShakeTree`, so items need no call from the tree to stop or vanish.
 */
#include "minigames/shake_tree/fall_item.h"

#include "engine/assets/asset.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_manager.h"
#include "level/battle_event.h"
#include "minigames/shake_tree/shake_tree.h"
#include "minigames/shake_tree/ui_shake_tree.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(FallItem);

namespace {

constexpr float kClickFxSeconds = 1.5f;
/// Below any ground, in case a scene has none.
constexpr float kLostBelow = -1;

bool IsTreeGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    return guides && guides->IsDoingMyGuide(NewbieGuideType::ShakeTree);
}

}  // namespace

void FallItem::InitFallItem(Ref<ShakeTree> shakeTree, int itemId, int type, int num, int price, int stamina,
                            int groupId) {
    m_shakeTree = std::move(shakeTree);
    m_itemID = itemId;
    m_type = type;
    m_num = num;
    m_price = price;
    m_stamina = stamina;
    m_groupID = groupId;
    m_rigidbody = GetNode().Get<Body>();
    m_canClick = true;
}

void FallItem::OnUpdate() {
    if (!m_canClick) return;
    // Items still in the air when the shaking ends vanish without being counted.
    if (ShakeTree::IsShakeFinish() || GetNode().Position().y < kLostBelow) return DestroyFallItem();
    if (m_rigidbody) {
        // Gravity off alone would let the item drift on with its speed, so the velocity is cleared
        // in each paused frame.
        const bool paused = ShakeTree::IsShakePause();
        m_rigidbody->SetGravity(!paused);
        if (paused) m_rigidbody->SetVelocity(Vec3(0));
    }
}

void FallItem::OnTriggerEnter(Collider& other) {
    if (m_canClick && other.GetNode().Tag() == "Ground") DestroyFallItem();
}

void FallItem::OnPointerClick(const PointerEvent& /*event*/) {
    // A breaking item would end the round in the middle of the tutorial, so its tap is ignored
    // there. A pause doesn't block taps: `ShakeTree::OnGuideItemStep` relies on that.
    if (!m_canClick || (m_type == kBreak && IsTreeGuide())) return;
    // Cleared before the message goes out, so that a second tap can't report the item twice.
    m_canClick = false;
    SendMessage(BattleEvent::Action2BattleClickFallItem{.ItemID = m_itemID,
                                                        .Type = m_type,
                                                        .Num = m_num,
                                                        .Price = m_price,
                                                        .Stamina = m_stamina,
                                                        .GroupID = m_groupID});
    if (m_type == kCollect && m_shakeTree) {
        if (m_shakeTree->ui_ShakeTree) m_shakeTree->ui_ShakeTree->ShowGetItemTips(GetNode().Position(), m_num);
        m_shakeTree->AddPackItem(m_itemID, m_num);
    } else if (m_type == kBreak && m_shakeTree) {
        m_shakeTree->StopShakeTree();
    }
    // The burst is a separate node and outlives the item, which is destroyed below.
    if (const Asset<Template> fx = TryLoadAsset<Template>("Particle/" + m_clickFX)) {
        const Ref<Node> burst = fx->Instantiate();
        burst->SetPosition(GetNode().Position());
        burst->DestroyAfter(kClickFxSeconds);
    }
    if (AudioManager::Exists())
        AudioManager::Instance()->PlaySound(m_type == kCollect ? "Audio/UI/boss_buttonhit"
                                                               : "Audio/UI/boss_buttonmiss");
    DestroyFallItem();
}

void FallItem::DestroyFallItem() {
    m_canClick = false;
    GetNode().Destroy();
}

void FallItem::Describe(Fields& fields) {
    fields("clickFX", m_clickFX);
}

}  // namespace tide
