#pragma once

#include "framework/pools/spawn_game_object.h"
#include "level/entities/entity_object.h"

namespace tide {

class BoxCollider;
class ModelBound;
class ModelClick;
struct CfgEventpoolTable;
struct CfgSpawnTable;

/// An object of the level that can be tapped: a find, a tree, a box, a fish.
class EntityPickupObject final : public EntityObject {
public:
    explicit EntityPickupObject(int entityID);
    ~EntityPickupObject() override;

    /// Placed at the pool row's position, or at `fallbackPosition` without one (a fish).
    void Create(Ref<GameWorldBase> world, int avatarID, int count, const CfgSpawnTable* spawn,
                const CfgEventpoolTable* pool, Vec3 rotation, Vec3 fallbackPosition = Vec3(0));

    /// Asks the world to pick it up.
    void HandleClick();
    void OnClickEvent() { HandleClick(); }
    /// Gives back the trail and the rare sparkle, each at most once.
    void RestoreSpawn();
    Vec3 GetInitPosition() const { return InitPosition(); }

    /// The magnifier's mark.
    bool IsBoundShow() const;
    void SetBoundShow(bool shown);

    /// The stack that it lies in, and its layer there; 0 without a spawn row.
    int EventGroup() const;
    int EventLayer() const;

    /// Lets it be tapped again.
    void RevertModelClick();
    /// Hands a tap on to this object.
    void TransModelClick();

    /// Where performances attach particles: the collider's node, else the root.
    Ref<Node> RootParticle() const;
    int Num() const { return m_num; }

    // Set when the model is ready; each defaults to the root.
    Ref<Node> CatchedTran;
    Ref<Node> LHandTran;
    Ref<Node> TrailPoint;
    Ref<ModelBound> modelBound;
    Ref<BoxCollider> boxCollider;
    Ref<ModelClick> modelClick;

    const CfgSpawnTable* tabSpawn = nullptr;
    /// Null for a fish.
    const CfgEventpoolTable* EventPoolData = nullptr;
    /// A tree whose shaking has begun.
    bool haveShaked = false;

protected:
    void OnDestroy() override;
    void OnPrepareAvatar() override;

private:
    void PlaceTrail(Ref<Node> trail);
    void PlaceRare(Ref<Node> rare);

    SpawnGameObject m_spawnGo;
    SpawnGameObject m_rareGo;
    int m_num = 1;
};

}  // namespace tide
