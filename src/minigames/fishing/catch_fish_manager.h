#pragma once

#include <map>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/module/singleton.h"

namespace tide {

class CatchFishArea;
class EntityPickupObject;
class FishPath;
class GameWorld;
class Node;
struct CfgFishingTable;

/// The fishing of a level: which waters its scene has and how many fish each still holds, the fish behind each
/// shadow, going out to a water and back, and the net's throw and catch. The level resets it at every start; a scene
/// without a `PoolManager` has no fishing.
class CatchFishManager final : public Singleton<CatchFishManager> {
public:
    /// Fish get entity ids from `objID` on.
    void Init(Ref<GameWorld> gameWorld, int sceneID, int objID);
    void InitFishOfPath();

    bool HaveFishToCatch(int areaID) const;
    void EntryAreaStartFish(Ref<CatchFishArea> area);
    void ExitCurrentArea();

    bool IsCatchFish() const { return m_isCatchFish; }
    Ref<CatchFishArea> CurrentCatchFishArea() const { return m_currentArea; }
    bool IsThorwFishingNet() const { return m_isThrowNet; }
    Ref<GameWorld> World() const { return m_gameWorld; }
    /// The fish still in a water; 0 for one that is not in the scene.
    int LeftFish(int areaID) const;
    Ref<EntityPickupObject> FishOfPath(const Ref<FishPath>& path) const;

    /// Throws the net at what lies under a point of the screen.
    void ThrowFishingNet(Vec2 screenPoint);
    /// The catch roll for the path at that place in the water's list; a catch hands the fish to the level.
    bool GetOneFish(Vec3 point, int pathIndex);
    void ReduceFishNum();
    /// A fish's pick-up is over: the net is free again, and an emptied water is left.
    void CheckCurrentAreaFishIsEmpty();
    /// A later visit's draw for a roll in [0, total weight): the first candidate whose weight reaches what is left of
    /// the roll, so the first one also wins a roll of 0 with weight 0. Without candidates, 0.
    static std::size_t DrawLaterFish(const std::vector<int>& weights, int roll);

    /// The last throw caught a fish.
    bool m_catchFishSuccess = false;
    bool m_isCatchFish = false;
    bool m_isFirstInLevel = false;
    bool m_isThrowNet = false;
    float m_fishingNetRange = 0.5f;

private:
    void JudgeCatch(Vec3 point);

    Ref<GameWorld> m_gameWorld;
    std::map<int, const CfgFishingTable*> m_catchFishAreaDic;
    std::map<int, int> m_areaLeftFishDic;
    std::map<const FishPath*, Ref<EntityPickupObject>> m_fishOfPathDic;
    Ref<CatchFishArea> m_currentArea;
    Ref<Node> m_fishingNet;
    Ref<Node> m_netWaterFX;
    int m_gameWorldObjID = 0;
    ScopedAssetHandle m_netLoad;
    ScopedAssetHandle m_splashLoad;
    /// Owns the throw's timers, so that a new level drops an old throw.
    std::unique_ptr<Object> m_throwOwner;
};

}  // namespace tide
