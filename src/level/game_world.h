#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/assets/asset_operation_handle.h"
#include "framework/events/event_message.h"
#include "level/battle_event.h"
#include "level/entities/entity_object.h"
#include "level/game_world_base.h"
#include "level/pack_item_info.h"
#include "level/task_info.h"

namespace tide {

class UITagsWith3DModel;
struct CfgEventpoolTable;
struct CfgLevelTable;
struct CfgObjectTable;
struct CfgSceneTable;
struct CfgSpawnTable;

/// The running level: its power budget, its rooms, its objects, its tasks and its finds. Its procedure makes a new one
/// for every entry, calls `Init` once the level's scene has loaded and `Destroy` when it leaves.
class GameWorld final : public GameWorldBase {
public:
    using TaskInfo = tide::TaskInfo;
    using PackItemInfo = tide::PackItemInfo;

    /// A spawn point with the pool entry drawn for it.
    struct SpawnInfo {
        const CfgSpawnTable* tabSpawn = nullptr;
        const CfgEventpoolTable* tabPool = nullptr;
    };

    GameWorld();
    ~GameWorld() override;

    void Init(int levelId, int sceneId) override;
    void Update() override;
    void Destroy() override;
    void PickUp(Ref<EntityPickupObject> pickItem) override;
    int RoomHasItemNum() const override;
    int RoomHasShowNum() const override;
    int GetPincerId() const override;

    /// The level's rules: the handler of the world's messages.
    void OnHandleBattleEvent(const IEventMessage& message);
    /// The all-clear test.
    void ToJudgeGameOver() { JudgeGameOver(); }

    int LevelId() const;
    int SceneId() const { return m_sceneId; }
    RoomPos CurrentGridPos() const { return currentGridPos; }

    // Queries.
    std::vector<Ref<EntityPickupObject>> GetAllObjects() const { return sceneObjects; }
    const std::vector<PackItemInfo>& GetPickItemInfos() const { return pickupItemIds; }
    const CfgLevelTable* GetTabLevel() const { return TabLevel; }
    /// Whether a find shares the object's group.
    bool HasPickedUpItem(int objectId) const;
    Ref<EntityPickupObject> GetSceneObjByEventPoolID(int eventPoolID) const;
    /// The objects of the stack, lowest layer first.
    std::vector<Ref<EntityPickupObject>> GetPickupObjectByEventGroup(int eventGroup) const;
    /// The collection points of the finds.
    int GetObjectScore() const;
    /// "id-count;" for every find.
    std::string GetItemInfo() const;
    bool IsTaskOver() const;

    /// A fish that the fishing game has spawned; the world owns it from now on.
    void AddFishObj(std::unique_ptr<EntityPickupObject> fish);

    // The dig game's half-dug objects, by name. Adding a name twice fails.
    bool AddDigItem(const std::string& name, Ref<Node> dig);
    void RemoveDigItem(const std::string& name);
    bool IsContinueDig(const std::string& name) const;
    Ref<Node> GetDigGameObject(const std::string& name) const;
    int GetContinueDigNum() const { return static_cast<int>(m_digItemList.size()); }

    // Rooms.
    /// The room's position in the world.
    Vec3 GetGridPos(RoomPos room) const;
    /// -1 for either coordinate means the player's room.
    bool InRoom(const EntityPickupObject& object, int gx, int gy) const;
    /// Shows the objects of the player's room, and also those of the room ahead unless it is (-1, -1).
    void RefreshObjecsVisible(int aHeadX = -1, int aHeadY = -1);
    void CheckDigGuide(bool visible, int poolID);
    /// Collects the objects of the player's room for the tag window.
    void getCurrentRoomObjects();
    /// Works out the band of ground that the camera sees.
    void RefreshGridRange();

    // Grass.
    void InitGrassProgram(const std::string& fileName);
    void InitGrassInput();

    /// Developer switch: the HUD shows the scene's id.
    static bool EnableLevelID();
    static void ChangeLevelIDShow();

    int ObjId = 1;
    int mapWidth = 0;
    int mapHeight = 0;
    float GridWidth = 1;
    float GridHeight = 1.86f;
    RoomPos currentGridPos{0, 0};
    bool IsMoving = false;
    int Power = 0;
    tide::BattleResult BattleResult = tide::BattleResult::None;
    const CfgLevelTable* TabLevel = nullptr;
    const CfgSceneTable* TabScene = nullptr;
    /// The object the magnifier marked.
    Ref<EntityPickupObject> targetObject;
    std::string MusicName;
    /// The pickable objects still in the level.
    std::vector<Ref<EntityPickupObject>> sceneObjects;
    /// The finds, in order of finding.
    std::vector<PackItemInfo> pickupItemIds;
    std::vector<TaskInfo> taskInfos;
    bool hasBonusObject = false;
    int bonusObjectCount = 0;
    RoomPos bonusObjectPos{-1, -1};
    bool Initialized = false;
    float startTime = 0;
    int moveSteps = 0;
    std::vector<Ref<EntityPickupObject>> visibleObjects;
    Ref<UITagsWith3DModel> uiTag;
    std::vector<Ref<Node>> m_grassList;
    int m_totalPickUpPrice = 0;
    float leftA = 0, leftB = 0, rightA = 0, rightB = 0;
    Vec3 gridLowerLeft{0}, gridLowerRight{0}, gridUpperLeft{0}, gridUpperRight{0};
    bool MoveFree = false;
    bool m_needCheckDigGuide = false;

private:
    void InitTasks();
    std::vector<SpawnInfo> RandomSpawnInfos(int sceneId) const;
    void CreateParticlePool(const std::vector<SpawnInfo>& infos);
    void SpawnObjects(const std::vector<SpawnInfo>& infos);
    void RegisterEvents(bool add);

    void OnGridChange(const BattleEvent::UI2BattleGridChange& message);
    void OnPickupOver(const BattleEvent::Action2BattlePickupOver& message);
    void OnRestorePower(const BattleEvent::UI2BattleRestorePower& message);
    void OnBattleOver(const BattleEvent::UI2BattleBattleOver& message);
    /// Hands the run's finds to the dated events, whose levels are ordinary levels to the world.
    void CountEventFinds(int levelId) const;
    void OnMoveState(const BattleEvent::Battle2UIMoveState& message);
    void OnBonusCount();
    void OnFallItem(const BattleEvent::Action2BattleClickFallItem& message);
    void OnSpecialEventAward(const BattleEvent::ActionSpecialEventAwardOver& message);

    void ChangePower(int change);
    void SendPowerChange() const;
    void JudgeTask() const;
    void SendIncomeChangeMessage() const;
    void AddPickItem(int itemId, int itemNum, bool separate);
    void AddTaskProgress(int objectId, int count);
    void CheckClock() const;
    void JudgeGameOver();
    void RandomABoundShow();
    void ClearBoundShow();
    static bool IsFruitCheck(const std::vector<int>& taskIds, int targetId);
    bool IsFindable(const EntityPickupObject& object) const;
    void RemoveSceneObject(const EntityPickupObject& object);
    void DestroyEntity(EntityPickupObject& object);
    bool WordEventListsLevel() const;

    // The level's windows.
    void OpenHud();
    /// After a pick-up and after a move the HUD may have a guide step to add.
    void HudAfterPickUp();
    void HudAfterMove();
    void OpenTagWindow();
    void TagsSetObjects();
    void TagsPicked(const EntityPickupObject& picked);
    void CloseTagWindow();
    void OpenAllClear();
    void OpenSpecialEvent(int specialEventId);
    void OpenExhibitTip(const CfgObjectTable& exhibit);

    int m_levelId = 0;
    int m_sceneId = 0;
    /// Every entity of the level: those in `sceneObjects`, the hidden box contents, the easter eggs and the shaken
    /// trees that stay standing.
    std::vector<std::unique_ptr<EntityPickupObject>> m_entities;
    std::map<std::string, Ref<Node>> m_digItemList;
    bool m_eventsRegistered = false;
    /// The plants' and the grass input's loads.
    std::vector<ScopedAssetHandle> m_grassLoads;
};

}  // namespace tide
