/*
 * Turns an object's row into a pooled model under its owner's root, and answers questions about
 * the row and its performance. The constructor looks both up once; Create then asks the pool for
 * the model, and OnModelReady places it and reports to the owner. Without a row, the getters fall
 * back to empty or neutral values.
 */
#include "level/entities/entity_avatar.h"

#include "data/config/object_tables.h"
#include "engine/scene/node.h"
#include "framework/module/orvex_log.h"
#include "framework/pools/game_object_pool_manager.h"
#include "level/battle_define.h"
#include "level/entities/entity_object.h"
#include "level/performance/action_so.h"
#include "level/performance/script_object_manager.h"

namespace tide {

EntityAvatar::EntityAvatar(EntityObject& owner, int avatarID)
    : m_owner(owner), m_tabAvatar(CfgObject::TryFind(avatarID)) {
    if (m_tabAvatar && ScriptObjectManager::Exists()) {
        m_performance = ScriptObjectManager::Instance()->GetPerformance(m_tabAvatar->Performance);
    }
}

EntityAvatar::~EntityAvatar() {
    Destroy();
}

void EntityAvatar::Create(Callback<> callback, AvatarType avatarType) {
    if (m_spawnGo.IsSpawning()) {
        OrvexLog::Error("Avatar is create yet : " + std::to_string(m_tabAvatar ? m_tabAvatar->Id : 0));
        return;
    }
    // Callback and type are stored before the spawn because OnModelReady reads them when the model
    // arrives. Without a row the location is empty, so nothing is spawned and the callback is not
    // called.
    m_callback = std::move(callback);
    m_avatarType = avatarType;
    const std::string location = GetModelName(avatarType);
    if (location.empty()) return;
    m_spawnGo = GameObjectPoolManager::Instance()->Spawn(location);
    m_spawnGo.Completed(Bind(&m_owner, [this](Ref<Node> model) { OnModelReady(model); }));
}

void EntityAvatar::Destroy() {
    // The callback is dropped first, so a model given back can no longer report to the owner.
    // EntityObject::Destroy calls this and then deletes the avatar, whose destructor calls it
    // again, so both steps must bear repeating.
    m_callback = {};
    m_spawnGo.Restore();
}

std::string EntityAvatar::GetModelName(AvatarType avatarType) const {
    if (!m_tabAvatar) return {};
    if (avatarType == AvatarType::BagAvatar) return std::string(BattleDefine::BagEntityResPath) + m_tabAvatar->Bag_res;
    return std::string(BattleDefine::EntityResPath) + m_tabAvatar->Res;
}

RewardState EntityAvatar::StateReward() const {
    return m_tabAvatar ? static_cast<RewardState>(m_tabAvatar->InBag) : RewardState::None;
}

int EntityAvatar::CostPower() const {
    return m_tabAvatar ? m_tabAvatar->StaminaC : 0;
}

std::string EntityAvatar::GetPerformanceName() const {
    return m_performance ? std::string(m_performance->Name()) : std::string();
}

const std::vector<ActionDataNode>* EntityAvatar::GetPerformanceInfos() const {
    return m_performance ? &m_performance->Actions : nullptr;
}

std::string EntityAvatar::GetTrail() const {
    return m_performance ? m_performance->Trail : std::string();
}

void EntityAvatar::OnModelReady(Ref<Node> model) {
    // The owner may have lost its root while the model was loading. The row needs no check below,
    // since Create spawns nothing without one.
    if (!model || !m_owner.Root()) return;
    model->SetParent(m_owner.Root(), Keep::Local);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalEuler(m_tabAvatar->Rotate.ToVector3());
    if (m_avatarType == AvatarType::WorldAvatar) {
        model->SetLocalScale(m_tabAvatar->Scale.ToVector3());
        // A fish in the world is placed but left inactive, and nothing in this class turns it on.
        // A bag model is shown at once and keeps its own scale.
        model->SetActive(m_tabAvatar->Type != static_cast<int>(ObjectType::Fish));
    } else {
        model->SetActive(true);
    }
    // The callback is emptied before it runs, so it fires once and may itself set a new one.
    if (m_callback) std::exchange(m_callback, {})();
}

}  // namespace tide
