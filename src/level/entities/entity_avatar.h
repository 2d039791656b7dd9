#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/callback.h"
#include "framework/pools/spawn_game_object.h"
#include "level/entities/object_kinds.h"

namespace tide {

class ActionSO;
class EntityObject;
struct ActionDataNode;
struct CfgObjectTable;

/// The model of an entity, taken from the pools by the object's row: its level model or its bag model.
class EntityAvatar {
public:
    EntityAvatar(EntityObject& owner, int avatarID);
    ~EntityAvatar();
    EntityAvatar(const EntityAvatar&) = delete;
    EntityAvatar& operator=(const EntityAvatar&) = delete;

    /// Takes the model from its pool and calls back once it is placed under the owner's root.
    void Create(Callback<> callback, AvatarType avatarType);
    /// Gives the model back.
    void Destroy();

    /// The pool location of the model; empty without a row.
    std::string GetModelName(AvatarType avatarType) const;
    RewardState StateReward() const;
    int CostPower() const;
    std::string GetPerformanceName() const;
    /// Null without a performance.
    const std::vector<ActionDataNode>* GetPerformanceInfos() const;
    std::string GetTrail() const;

    /// Null while the model is loading.
    Ref<Node> GameObj() const { return m_spawnGo.Go(); }
    /// Null when the object has no row.
    const CfgObjectTable* TabAvatar() const { return m_tabAvatar; }
    const Asset<ActionSO>& Performance() const { return m_performance; }
    AvatarType GetAvatarType() const { return m_avatarType; }

private:
    void OnModelReady(Ref<Node> model);

    EntityObject& m_owner;
    const CfgObjectTable* m_tabAvatar = nullptr;
    Asset<ActionSO> m_performance;
    SpawnGameObject m_spawnGo;
    Callback<> m_callback;
    AvatarType m_avatarType = AvatarType::WorldAvatar;
};

}  // namespace tide
