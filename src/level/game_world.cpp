/*
 * Runs one level from set-up to hand-over: it draws what lies in the rooms, tracks the room the
 * player stands in, and keeps power, finds, task progress and income. Init fills the config
 * pointers, tasks and grid before spawning, because the later steps read them. From then on battle
 * events come in through OnHandleBattleEvent, change the world's fields and lead to messages back
 * to the UI. m_entities owns the objects, sceneObjects lists those that take part in visibility,
 * counting and the all-clear test, and visibleObjects those of the current room. A pick-up starts
 * in PickUp, plays on a director and is settled in OnPickupOver once Action2BattlePickupOver
 * arrives. OnBattleOver hands the finds, if there are some, to the packing stage, and Destroy
 * empties the lists and stops listening.
 */
#include "level/game_world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "data/config/constant_table.h"
#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_log.h"
#include "framework/pools/game_object_pool_manager.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/data_exhibits.h"
#include "hub/crab/data_catch_crab.h"
#include "hub/skins/data_skin.h"
#include "hub/tasks/task_event.h"
#include "hub/weekend/data_universal_activity.h"
#include "hub/words/data_national_activity.h"
#include "level/bag/bag_manager.h"
#include "level/battle_define.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/performance/action_so.h"
#include "level/performance/script_object_manager.h"
#include "level/performance/simple_director.h"
#include "market/shop/data_seatool_shop.h"
#include "minigames/blind_box/open_blind_box_manager.h"
#include "minigames/fishing/catch_fish_manager.h"
#include "minigames/grass/load_grass.h"
#include "minigames/grass/player_input.h"
#include "minigames/grass/sickle_state.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/slot.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Kept at namespace scope rather than in GameWorld, so neither Init nor Destroy resets the choice.
struct LevelIdSwitch {
    bool enabled = true;
};

Slot<LevelIdSwitch> g_enableLevelId;

/// Objects of this group are left out of the room count.
constexpr int kUncountedGroup = 9999;
// What GetPincerId falls back on when there is no skin data or the pincer in use has no decoration
// row.
constexpr int kDefaultPincer = 102;
// The config id the player entity is created with.
constexpr int kPlayerRig = 101;
// The event pool whose object, once visible, makes CheckDigGuide raise its flag.
constexpr int kDigGuidePool = 20121;
/// The lowest stall level there is, which a hall without stalls reports.
constexpr int kTopStallLevel = 6;
constexpr std::string_view kPlantFolder = "Entity/Grass/PaintPrefab/PlantRoot/";
constexpr std::string_view kGrassInput = "Grass/GrassInput";
/// The row of the word-collecting event.
constexpr int kWordEventRow = 2;
/// What a tapped falling item is: collected, or a loss of power.
constexpr int kFallCollect = 1;
constexpr int kFallPowerLoss = 3;

// Gives a reference in every case: without a constant table it returns a default-built one that
// lives as long as the program, so callers need no null check.
const CfgConstantTable& LevelConstants() {
    static const CfgConstantTable none;
    const CfgConstantTable* constant = UITools::GetConstant();
    return constant ? *constant : none;
}

// Null for an object without an avatar, so callers test the row before reading it.
const CfgObjectTable* RowOf(const EntityPickupObject& object) {
    return object.Avatar() ? object.Avatar()->TabAvatar() : nullptr;
}

// Returns 0 when there is no row. That matches no ObjectType, whose values start at 3.
int TypeOf(const EntityPickupObject& object) {
    const CfgObjectTable* row = RowOf(object);
    return row ? row->Type : 0;
}

// An object without an avatar reports None, which IsFindable rejects, so it can't hold up the
// all-clear.
RewardState RewardOf(const EntityPickupObject& object) {
    return object.Avatar() ? object.Avatar()->StateReward() : RewardState::None;
}

bool IsBonus(const EntityPickupObject& object) {
    const CfgObjectTable* row = RowOf(object);
    return row && row->Group == LevelConstants().BonusObject;
}

// Falls back to 0 when the data or the current level isn't there, so the stage reports can call it
// at any time.
int CurrentLevelPassTimes() {
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    const Ref<DataLevel> level = GetData<DataLevel>();
    return runtime && level && runtime->CurrLevelTable ? level->GetLevelPassTimes(runtime->CurrLevelTable->Id) : 0;
}

}  // namespace

GameWorld::GameWorld() = default;

GameWorld::~GameWorld() = default;

bool GameWorld::EnableLevelID() {
    return g_enableLevelId->enabled;
}

// Flips the shared flag first, so the tip shown describes the new state.
void GameWorld::ChangeLevelIDShow() {
    g_enableLevelId->enabled = !g_enableLevelId->enabled;
    UITools::ShowTipsText(g_enableLevelId->enabled ? "显示LevelID" : "屏蔽LevelID");
}

int GameWorld::LevelId() const {
    return m_levelId;
}

// Set-up and tear-down.

void GameWorld::Init(int levelId, int sceneId) {
    // Both ids are kept for later: WordEventListsLevel looks up the level id, and OnPickupOver
    // reports the scene id with an exhibit.
    m_levelId = levelId;
    m_sceneId = sceneId;
    GameWorldBase::Init(levelId, sceneId);
    PickFromTreeManager::Instance()->Init(this);
    OpenBlindBoxManager::Instance()->Init();
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    // These counters live in DataRuntime, not in the world, so each level has to zero them.
    // AddPickItem and OnBattleOver report two of them.
    runtime->QTEAreaTapFailTimesEachBattle = 0;
    runtime->SceneChangedTimes = 0;
    runtime->AdTimesInGameWorld = 0;

    // Must be set before InitTasks and RandomSpawnInfos, which dereference it without a check.
    TabLevel = &CfgLevel::Get(levelId);
    Power = TabLevel->PowerNum;
    // The first argument is the stage of the run: 0 here at the start, 3 for a find, 1 for an end
    // with finds and 2 for an end with none.
    MarlowSdkUtilsReporterCommon::marlow_game_stage(0, levelId, CurrentLevelPassTimes(), "", false, 0, Power, 0);

    InitTasks();

    TabScene = &CfgScene::Get(sceneId);
    const CfgConstantTable& constant = LevelConstants();
    // The room size has to be known before GetGridPos places the player in the start room.
    GridWidth = constant.Width;
    GridHeight = constant.High;
    mapWidth = TabScene->RoomNum.x;
    mapHeight = TabScene->RoomNum.y;
    currentGridPos = RoomPos(TabScene->StartPoint.x, TabScene->StartPoint.y);

    player = std::make_unique<EntityPlayer>(0);
    player->Create(this, kPlayerRig, GetGridPos(currentGridPos), Vec3(0), AvatarType::WorldAvatar);
    if (followCamera) followCamera->SetFollowTran(player->Root());

    RegisterEvents(true);

    // Drawn once and used twice, so the particle pools are made for the same draw that
    // SpawnObjects turns into entities.
    const std::vector<SpawnInfo> infos = RandomSpawnInfos(sceneId);
    CreateParticlePool(infos);
    SpawnObjects(infos);
    // Comes after SpawnObjects, so ObjId is by now the last number given to a spawned object.
    CatchFishManager::Instance()->Init(this, sceneId, ObjId);
    // Waits until SpawnObjects has registered the pearls and the box roots with the manager.
    OpenBlindBoxManager::Instance()->AddBlindBoxContent();
    RefreshObjecsVisible();

    OpenHud();
    if (WordEventListsLevel()) {
        // The window opens before the room list is built, because getCurrentRoomObjects ends by
        // passing that list on through TagsSetObjects.
        OpenTagWindow();
        getCurrentRoomObjects();
    }

    Initialized = true;
    startTime = static_cast<float>(Clock::RealTime());
    moveSteps = 0;

    InitGrassProgram(TabScene->VegetationRes);
    InitGrassInput();

    m_totalPickUpPrice = 0;
    RefreshGridRange();
    m_digItemList.clear();
    m_needCheckDigGuide = false;
}

// Builds at most two tasks from the level row. Each task's groups are flattened into one list of
// object ids, which AddTaskProgress and RandomABoundShow search. With groups 5 and 7, where 5
// holds objects 51 and 52 and 7 isn't in the dictionary, the list is 51, 52.
void GameWorld::InitTasks() {
    taskInfos.clear();
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    const auto add = [&](const std::vector<int>& groups, const std::string& name, int target, const std::string& tip) {
        // A target of zero or less marks an unused slot, for which no task is made.
        if (target <= 0) return;
        TaskInfo task;
        for (const int group : groups) {
            const auto found = runtime->GroupObjectDic.find(group);
            if (found != runtime->GroupObjectDic.end()) {
                task.ObjectIds.insert(task.ObjectIds.end(), found->second.begin(), found->second.end());
            }
        }
        task.name = name;
        task.targetNum = target;
        // Counts the pieces found so far; AddTaskProgress raises it.
        task.rewardNum = 0;
        task.tip = tip;
        taskInfos.push_back(std::move(task));
    };
    add(TabLevel->Target1, TabLevel->TargetName1, TabLevel->TargetNum1, TabLevel->TargetTip1);
    add(TabLevel->Target2, TabLevel->TargetName2, TabLevel->TargetNum2, TabLevel->TargetTip2);
}

// Makes one weighted draw for each spawn row of the scene and returns the spawn row paired with
// the pool row drawn. Nothing is created here, hence const.
std::vector<GameWorld::SpawnInfo> GameWorld::RandomSpawnInfos(int sceneId) const {
    const Ref<DataLevel> levels = GetData<DataLevel>();
    const Ref<DataExhibits> exhibits = GetData<DataExhibits>();
    const Ref<DataSeatoolShop> shop = GetData<DataSeatoolShop>();
    const bool scanned = std::ranges::find(levels->ScanLevelIds, TabLevel->Id) != levels->ScanLevelIds.end();

    std::vector<SpawnInfo> infos;
    for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, sceneId)) {
        // A level listed in ScanLevelIds draws from the spawn row's EventPool, the others from its
        // FirstPool.
        const int poolId = scanned ? spawn->EventPool : spawn->FirstPool;
        std::vector<const CfgEventpoolTable*> candidates;
        std::vector<int> weights;
        for (const CfgEventpoolTable* pool : CfgEventpool::Where(&CfgEventpoolTable::Poolid, poolId)) {
            const CfgObjectTable& object = CfgObject::Get(pool->Objectid);
            // An exhibit the player already owns leaves the draw together with its weight, which
            // raises the odds of the rest of the pool.
            if (object.Size == kExhibitSize && exhibits && exhibits->HaveGetExhibits(object.Id)) continue;
            int weight = pool->Weight;
            // The shop's SearchBeach value reshapes the weight of rare objects only. It is rounded
            // back to a whole number, halves away from zero, because the draw below works in
            // integers.
            if (object.IsRare == 1 && shop) {
                weight = static_cast<int>(
                    std::lround(shop->GetShopLogicValue(static_cast<float>(pool->Weight), ShopItemLogic::SearchBeach)));
            }
            candidates.push_back(pool);
            weights.push_back(weight);
        }
        // A spawn row whose pool is empty, or holds nothing but owned exhibits, puts no object in
        // the scene.
        if (candidates.empty()) continue;
        int total = 0;
        for (const int weight : weights) total += weight;
        // The first candidate stands if the weights add up to nothing or if no running sum passes
        // the roll, so drawn is never null.
        const CfgEventpoolTable* drawn = candidates.front();
        if (total > 0) {
            const int roll = Random::Range(0, total);
            int sum = 0;
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                sum += weights[i];
                // Walks the running sum until it passes the roll. With weights 10, 30 and 60 and a
                // roll of 25 the sums are 10, then 40, so the second candidate is drawn. The
                // strict comparison keeps a weight of 0 from being chosen by the walk: with
                // weights 0 and 5, a roll of 0 gives the second.
                if (sum > roll) {
                    drawn = candidates[i];
                    break;
                }
            }
        }
        infos.push_back({spawn, drawn});
    }
    return infos;
}

// Collects the trail and action particles of the drawn objects' performances and makes one pool
// for each distinct name, so that they are ready before the first pick-up.
void GameWorld::CreateParticlePool(const std::vector<SpawnInfo>& infos) {
    std::vector<std::string> names;
    // Drops empty names and repeats, since many objects may share a performance.
    const auto note = [&names](const std::string& name) {
        if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
    };
    for (const SpawnInfo& info : infos) {
        // Without the manager no performance can be looked up for the remaining rows either, so
        // the loop ends instead of skipping one row.
        if (!ScriptObjectManager::Exists()) break;
        const Asset<ActionSO> performance =
            ScriptObjectManager::Instance()->GetPerformance(CfgObject::Get(info.tabPool->Objectid).Performance);
        if (!performance) continue;
        note(performance->Trail);
        for (const ActionDataNode& action : performance->Actions) {
            for (const std::string& name : GetActionParticleName(action)) note(name);
        }
    }
    for (const std::string& name : names) {
        GameObjectPoolManager::Instance()->CreatePool(std::string(BattleDefine::ParticleResPath) + name);
    }
}

// Turns the draw into entities and files each one with the managers that need it. Expects
// TabLevel, the grid and the player to be set up by Init.
void GameWorld::SpawnObjects(const std::vector<SpawnInfo>& infos) {
    hasBonusObject = false;
    const CfgConstantTable& constant = LevelConstants();
    for (const SpawnInfo& info : infos) {
        const CfgEventpoolTable& pool = *info.tabPool;
        const CfgObjectTable& object = CfgObject::Get(pool.Objectid);
        const auto type = static_cast<ObjectType>(object.Type);
        // Box content faces a second roll against PRNum: with 30, a roll of 75 leaves it out and a
        // roll of 20 keeps it. This comes before the id is counted up, so a skipped row uses no
        // number.
        if (type == ObjectType::BoxContent && Random::Range(0, 100) > pool.PRNum) continue;

        ++ObjId;
        auto entity = std::make_unique<EntityPickupObject>(ObjId);
        entity->Create(this, pool.Objectid, pool.Num, info.tabSpawn, &pool, pool.Rotate.ToVector3());
        // Taken before the unique_ptr is moved into m_entities, as entity is null afterwards.
        const Ref<EntityPickupObject> created = entity.get();
        m_entities.push_back(std::move(entity));

        // Box content goes to the blind box manager and an Easter egg to no list but m_entities.
        // Neither enters sceneObjects, so they don't count towards a room's items or the
        // all-clear.
        if (type == ObjectType::BoxContent) {
            OpenBlindBoxManager::Instance()->AddPearl(created);
        } else if (type != ObjectType::EasterEgg) {
            sceneObjects.push_back(created);
        }
        // Remembers the room whose taps OnBonusCount will accept. If several bonus objects are
        // drawn, the last one's room is kept.
        if (object.Group == constant.BonusObject) {
            hasBonusObject = true;
            bonusObjectCount = 0;
            bonusObjectPos = created->Room();
        }
        // Prepares the pool for the model PickUp spawns later. Both build the path from
        // EntityResPath and ModelName, so a change to one must be made to the other.
        if (pool.SpecialEventId != 0) {
            const CfgSpecialeventTable* event = CfgSpecialevent::TryFind(pool.SpecialEventId);
            if (event && !event->ModelName.empty()) {
                GameObjectPoolManager::Instance()->CreatePool(std::string(BattleDefine::EntityResPath) +
                                                              event->ModelName);
            }
        }
        // Registers the same Belong and Poolid pair that OnPickupOver later passes to
        // CheckHavePickItem.
        if (static_cast<RewardState>(object.InBag) == RewardState::PickFromTree) {
            PickFromTreeManager::Instance()->AddPickItem(pool.Belong, pool.Poolid);
        }
        if (type == ObjectType::BlindBox)
            OpenBlindBoxManager::Instance()->AddBlindBoxRoot(pool.Poolid, created->Root());
    }
}

// Adds or removes every listener from one list of types, so the two directions can't drift apart.
void GameWorld::RegisterEvents(bool add) {
    // Makes a repeated call harmless: asking for the state already held does nothing, so a
    // listener isn't added twice.
    if (add == m_eventsRegistered) return;
    m_eventsRegistered = add;
    EventManager& bus = *EventManager::Instance();
    // The message types can't be deduced from an argument, so they are given explicitly to the
    // lambda's call operator, and the fold makes one listener call for each of them.
    const auto each = [&]<class... Messages>() {
        if (add) {
            (bus.AddListener<Messages>(this, &GameWorld::OnHandleBattleEvent), ...);
        } else {
            (bus.RemoveListener<Messages>(this, &GameWorld::OnHandleBattleEvent), ...);
        }
    };
    using namespace BattleEvent;
    // A type added here also needs a branch in OnHandleBattleEvent, or its messages arrive and are
    // ignored.
    each.template operator()<UI2BattleGridChange, Action2BattlePickupOver, UI2BattleRestorePower, UI2BattleBattleOver,
                             UI2BattleMarkBound, Battle2UIMoveState, UI2BattleBonusCount, Dig2BattlePowerChange,
                             CommonChangePower, BattleEvent::RefreshGridRange, Action2BattleClickFallItem,
                             Shake2BattlePowerChange, UI2BattleMoveFree, ActionSpecialEventAwardOver>();
}

void GameWorld::Update() {
    GameWorldBase::Update();
}

// Hides the listed objects, ends every entity, then drops what still refers to them before the
// base class finishes its own part.
void GameWorld::Destroy() {
    for (const Ref<EntityPickupObject>& object : sceneObjects) {
        if (object && object->Root()) object->Root()->SetActive(false);
    }
    sceneObjects.clear();
    // Each entity is ended first and then given to Retire, which takes over ownership. The vector
    // is left with empty pointers until it is cleared.
    for (std::unique_ptr<EntityPickupObject>& entity : m_entities) {
        entity->Destroy();
        Retire(std::move(entity));
    }
    m_entities.clear();
    visibleObjects.clear();
    // The marked object was one of those just retired, so the reference goes with them.
    targetObject = nullptr;
    RegisterEvents(false);
    CloseTagWindow();
    m_grassLoads.clear();
    m_grassList.clear();
    GameWorldBase::Destroy();
}

// Queries.

int GameWorld::GetPincerId() const {
    const Ref<DataSkin> skins = GetData<DataSkin>();
    if (!skins) return kDefaultPincer;
    const CfgDecorationTable* decoration = CfgDecoration::TryFind(skins->CurrentUsePincerId);
    return decoration ? decoration->IdEntity : kDefaultPincer;
}

// True for the rewards that leave something to collect: InBag, Tree and PickFromTree. Room counts,
// marks and the all-clear test all rest on this.
bool GameWorld::IsFindable(const EntityPickupObject& object) const {
    const RewardState state = RewardOf(object);
    return state == RewardState::InBag || state == RewardState::Tree || state == RewardState::PickFromTree;
}

// Counts what is left to find in the current room. An object whose avatar has no config row is
// counted too.
int GameWorld::RoomHasItemNum() const {
    return static_cast<int>(std::ranges::count_if(sceneObjects, [this](const Ref<EntityPickupObject>& object) {
        if (!object || !IsFindable(*object) || object->Room() != currentGridPos) return false;
        const CfgObjectTable* row = RowOf(*object);
        return !row || row->Group != kUncountedGroup;
    }));
}

// Counts the marked objects among the findable ones of the current room. The group test of
// RoomHasItemNum plays no part here.
int GameWorld::RoomHasShowNum() const {
    return static_cast<int>(std::ranges::count_if(sceneObjects, [this](const Ref<EntityPickupObject>& object) {
        return object && IsFindable(*object) && object->Room() == currentGridPos && object->IsBoundShow();
    }));
}

// Compares groups, not ids, so a find of any object in the same group answers true. An unknown id
// answers false.
bool GameWorld::HasPickedUpItem(int objectId) const {
    const CfgObjectTable* wanted = CfgObject::TryFind(objectId);
    if (!wanted) return false;
    return std::ranges::any_of(pickupItemIds, [wanted](const PackItemInfo& find) {
        const CfgObjectTable* row = CfgObject::TryFind(find.ObjectId);
        return row && row->Group == wanted->Group;
    });
}

// Returns the first match in list order, or null when no listed object came from that pool.
Ref<EntityPickupObject> GameWorld::GetSceneObjByEventPoolID(int eventPoolID) const {
    for (const Ref<EntityPickupObject>& object : sceneObjects) {
        if (object && object->EventPoolData && object->EventPoolData->Poolid == eventPoolID) return object;
    }
    return nullptr;
}

std::vector<Ref<EntityPickupObject>> GameWorld::GetPickupObjectByEventGroup(int eventGroup) const {
    std::vector<Ref<EntityPickupObject>> group;
    for (const Ref<EntityPickupObject>& object : sceneObjects) {
        if (object && object->EventGroup() == eventGroup) group.push_back(object);
    }
    // Sorts from the lowest layer up. The sort is stable, so objects of one layer stay in the
    // order of sceneObjects.
    std::ranges::stable_sort(group, {}, [](const Ref<EntityPickupObject>& object) { return object->EventLayer(); });
    return group;
}

int GameWorld::GetObjectScore() const {
    int score = 0;
    for (const PackItemInfo& find : pickupItemIds) {
        if (const CfgObjectTable* row = CfgObject::TryFind(find.ObjectId)) score += row->CollectPoint;
    }
    return score;
}

// Writes the finds for the stage reports as id, dash, number and semicolon: two of 101 and one of
// 205 give 101-2;205-1; and no finds give an empty text.
std::string GameWorld::GetItemInfo() const {
    std::string text;
    for (const PackItemInfo& find : pickupItemIds) {
        text += std::to_string(find.ObjectId) + "-" + std::to_string(find.ObjectNum) + ";";
    }
    return text;
}

// A level without tasks counts as done, since all_of is true for an empty list.
bool GameWorld::IsTaskOver() const {
    return std::ranges::all_of(taskInfos, &TaskInfo::IsDone);
}

// Gives the world ownership of the fish and lists it like a spawned object. The reference is
// listed first, because the move leaves fish null.
void GameWorld::AddFishObj(std::unique_ptr<EntityPickupObject> fish) {
    sceneObjects.push_back(fish.get());
    m_entities.push_back(std::move(fish));
}

// Returns false and keeps the node already stored when the name is taken.
bool GameWorld::AddDigItem(const std::string& name, Ref<Node> dig) {
    return m_digItemList.try_emplace(name, std::move(dig)).second;
}

void GameWorld::RemoveDigItem(const std::string& name) {
    m_digItemList.erase(name);
}

bool GameWorld::IsContinueDig(const std::string& name) const {
    return m_digItemList.contains(name);
}

// Null when no dig is stored under that name, which is the same condition IsContinueDig tests.
Ref<Node> GameWorld::GetDigGameObject(const std::string& name) const {
    const auto found = m_digItemList.find(name);
    return found == m_digItemList.end() ? nullptr : found->second;
}

// Rooms.

Vec3 GameWorld::GetGridPos(RoomPos room) const {
    // Rooms extend towards negative x and z. With a width of 10 and a height of 16, room (2, 1)
    // lies at (-20, 0, -16).
    return {-GridWidth * static_cast<float>(room.x), 0, -GridHeight * static_cast<float>(room.y)};
}

// A coordinate of -1 stands for the current room's, each axis on its own: with the player in (3,
// 2), the arguments -1 and 5 test room (3, 5).
bool GameWorld::InRoom(const EntityPickupObject& object, int gx, int gy) const {
    const RoomPos room(gx == -1 ? currentGridPos.x : gx, gy == -1 ? currentGridPos.y : gy);
    return object.Room() == room;
}

// Shows the current room and, when both arguments are given, the room being walked to. With -1 for
// either one, only the current room shows.
void GameWorld::RefreshObjecsVisible(int aHeadX, int aHeadY) {
    const CfgConstantTable& constant = LevelConstants();
    for (const Ref<EntityPickupObject>& object : sceneObjects) {
        if (!object) continue;
        bool visible = InRoom(*object, -1, -1) || (aHeadX != -1 && aHeadY != -1 && InRoom(*object, aHeadX, aHeadY));
        // The bonus object stays hidden, even in its own room, until OnBonusCount has counted
        // enough taps.
        if (IsBonus(*object) && bonusObjectCount < constant.BonusClick) visible = false;
        // A fish's node is left as it is; its visibility isn't decided here.
        if (TypeOf(*object) != static_cast<int>(ObjectType::Fish) && object->Root()) object->Root()->SetActive(visible);
        if (object->EventPoolData) CheckDigGuide(visible, object->EventPoolData->Poolid);
    }
}

// Only ever raises the flag, so one refresh in which the object is hidden doesn't take back the
// request of an earlier one. While a guide is running nothing is raised.
void GameWorld::CheckDigGuide(bool visible, int poolID) {
    if (!visible || poolID != kDigGuidePool) return;
    if (const Ref<NewbieGuideManager> guide = NewbieGuideManager::Instance(); guide && guide->IsDoingGuide()) return;
    m_needCheckDigGuide = true;
}

// Rebuilds the list from currentGridPos, so it must run after that has been changed. It ends by
// handing the new list to the tags.
void GameWorld::getCurrentRoomObjects() {
    visibleObjects.clear();
    for (const Ref<EntityPickupObject>& object : sceneObjects) {
        if (object && InRoom(*object, -1, -1)) visibleObjects.push_back(object);
    }
    TagsSetObjects();
}

// Works out the stretch of ground in view as four corners and two side lines. The near corners
// come from camera rays, the far ones from the side lines cut off one room height further on.
// Without a camera the last values stay.
void GameWorld::RefreshGridRange() {
    if (!camera) return;
    const Node& eye = camera->GetNode();
    // Half the height of the view at distance 1; the field of view is in degrees. At 60 degrees it
    // is tan 30, about 0.577, and an aspect of 0.5 makes the half width r about 0.289.
    const float t = std::tan(camera->FieldOfView() * 0.5f * std::numbers::pi_v<float> / 180);
    const float r = t * camera->Aspect();
    // The half height for the rays follows from the width by a fixed ratio, not from t, so the
    // traced area keeps its proportions on every screen shape.
    const float u = r / 0.45f;
    const Vec3 origin = eye.Position();
    // Follows a ray from the eye through a point on the plane at distance 1 down to y = 0. From a
    // height of 10 with a direction whose y is -0.5, the scale is 20.
    const auto ground = [&](float sideways, float upwards) {
        const Vec3 through = origin + eye.Right() * sideways + eye.Up() * upwards + eye.Forward();
        const Vec3 direction = through - origin;
        // A level ray never meets the ground and would divide by zero, so the point on the plane
        // is returned instead.
        if (direction.y == 0) return through;
        return origin + direction * (-origin.y / direction.y);
    };
    gridLowerLeft = ground(-r, -u);
    gridLowerRight = ground(r, -u);
    const Vec3 upperRight = ground(r, u);
    const Vec3 upperLeft = ground(-r, u);
    const auto line = [](Vec3 a, Vec3 b, float& slope, float& offset) {
        // Fits z = slope * x + offset through two points: (0, 0) and (2, 4) as x and z give slope
        // 2 and offset 0. An edge with constant x has no finite slope and gets 0, which the far
        // corners below test for.
        slope = b.x == a.x ? 0 : (b.z - a.z) / (b.x - a.x);
        offset = a.z - slope * a.x;
    };
    line(gridLowerRight, upperRight, rightA, rightB);
    line(gridLowerLeft, upperLeft, leftA, leftB);
    // Rooms extend towards negative z, so subtracting the room height moves away from the near
    // edge.
    const float farZ = gridLowerLeft.z - LevelConstants().High;
    // Solves the side line for x at farZ: slope 2, offset 4 and farZ -6 give x = -5. With a slope
    // of 0 there is nothing to divide by, and the near corner's x is used.
    gridUpperRight = Vec3(rightA != 0 ? (farZ - rightB) / rightA : gridLowerRight.x, 0, farZ);
    gridUpperLeft = Vec3(leftA != 0 ? (farZ - leftB) / leftA : gridLowerLeft.x, 0, farZ);
}

// The rules.

void GameWorld::OnHandleBattleEvent(const IEventMessage& message) {
    using namespace BattleEvent;
    // Every type that RegisterEvents lists ends up here and is told apart by its message type.
    // Branches that need no payload ignore the message's content.
    if (message.Is<UI2BattleGridChange>()) {
        OnGridChange(message.As<UI2BattleGridChange>());
    } else if (message.Is<Action2BattlePickupOver>()) {
        OnPickupOver(message.As<Action2BattlePickupOver>());
    } else if (message.Is<UI2BattleRestorePower>()) {
        OnRestorePower(message.As<UI2BattleRestorePower>());
    } else if (message.Is<UI2BattleBattleOver>()) {
        OnBattleOver(message.As<UI2BattleBattleOver>());
    } else if (message.Is<UI2BattleMarkBound>()) {
        RandomABoundShow();
    } else if (message.Is<Battle2UIMoveState>()) {
        OnMoveState(message.As<Battle2UIMoveState>());
    } else if (message.Is<UI2BattleBonusCount>()) {
        OnBonusCount();
    } else if (message.Is<Dig2BattlePowerChange>()) {
        // Power messages carry the amount spent, so the sign is turned: a cost of 5 becomes a
        // change of -5.
        ChangePower(-ToInt(LevelConstants().CostDig));
    } else if (message.Is<CommonChangePower>()) {
        ChangePower(-message.As<CommonChangePower>().changePower);
    } else if (message.Is<BattleEvent::RefreshGridRange>()) {
        RefreshGridRange();
    } else if (message.Is<Action2BattleClickFallItem>()) {
        OnFallItem(message.As<Action2BattleClickFallItem>());
    } else if (message.Is<Shake2BattlePowerChange>()) {
        ChangePower(-message.As<Shake2BattlePowerChange>().changeNum);
    } else if (message.Is<UI2BattleMoveFree>()) {
        // From now on OnGridChange takes no power for a step.
        MoveFree = true;
    } else if (message.Is<ActionSpecialEventAwardOver>()) {
        OnSpecialEventAward(message.As<ActionSpecialEventAwardOver>());
    }
}

// Takes a signed change, so a cost must come in negative. No bounds are applied here;
// OnRestorePower is the one that holds Power between 0 and the level's PowerNum.
void GameWorld::ChangePower(int change) {
    Power += change;
    SendPowerChange();
}

// The message also carries the room's item counts, which depend on currentGridPos and
// sceneObjects, so it has to be sent after those are updated.
void GameWorld::SendPowerChange() const {
    SendMessage(
        BattleEvent::Battle2UIPowerChange{.Power = Power, .HasItem = RoomHasItemNum(), .HasBound = RoomHasShowNum()});
}

void GameWorld::OnRestorePower(const BattleEvent::UI2BattleRestorePower& message) {
    const int full = TabLevel ? TabLevel->PowerNum : 0;
    if (message.Value != 0) {
        Power = std::clamp(Power + message.Value, 0, full);
    } else if (message.Percent != 0) {
        Power = std::clamp(Power + ToInt(message.Percent * static_cast<float>(full)), 0, full);
    } else {
        Power = full;
    }
    SendPowerChange();
}

void GameWorld::OnGridChange(const BattleEvent::UI2BattleGridChange& message) {
    JudgeTask();
    // Runs while currentGridPos still names the room being left, so both that room and the next
    // one are visible during the walk. OnMoveState hides the old one at the end.
    RefreshObjecsVisible(message.GridX, message.GridY);
    // Has to be compared before currentGridPos is overwritten, or it would be true for every move.
    // From (2, 1) to (3, 1) it is true, to (2, 2) false.
    const bool sameRow = message.GridY == currentGridPos.y;
    currentGridPos = RoomPos(message.GridX, message.GridY);
    // A step is charged only if the message asks for it and MoveFree hasn't been granted.
    if (message.isCost && !MoveFree) Power -= LevelConstants().CostStep;
    if (player) player->MoveToPosition(GetGridPos(currentGridPos), sameRow);
    SendPowerChange();
    ++moveSteps;
    getCurrentRoomObjects();
}

void GameWorld::OnMoveState(const BattleEvent::Battle2UIMoveState& message) {
    IsMoving = message.IsMoving;
    // The start of a walk only sets the flag. The refresh waits for the end, so the room being
    // left doesn't vanish under the player.
    if (IsMoving) return;
    RefreshObjecsVisible();
    HudAfterMove();
}

// Starts a pick-up: releases the mark, updates the tags and lets a director play the performance.
// Power, finds and removal are settled later in OnPickupOver.
void GameWorld::PickUp(Ref<EntityPickupObject> pickItem) {
    if (!pickItem) return;
    // Taking the marked object frees the mark. targetObject is cleared first, so the message from
    // ClearBoundShow carries no object and RandomABoundShow can choose again.
    if (targetObject && pickItem == targetObject) {
        targetObject = nullptr;
        ClearBoundShow();
    }
    JudgeTask();
    // A performance may end, and the object go, inside the director's first step.
    const CfgEventpoolTable* pool = pickItem->EventPoolData;
    // Copied now for the special event model below; an item without a node gives its initial
    // position.
    const Vec3 position = pickItem->Root() ? pickItem->Root()->Position() : pickItem->GetInitPosition();
    if (uiTag && WordEventListsLevel()) TagsPicked(*pickItem);
    // A blind box plays on parallelDirector, apart from the director the other pick-ups share.
    const bool box = TypeOf(*pickItem) == static_cast<int>(ObjectType::BlindBox);
    if (const std::shared_ptr<SimpleDirector>& performer = box ? parallelDirector : director) {
        performer->SetActor(Player(), pickItem);
        performer->Action();
    }

    if (!pool || pool->SpecialEventId == 0) return;
    const CfgSpecialeventTable* event = CfgSpecialevent::TryFind(pool->SpecialEventId);
    if (!event || event->ModelName.empty()) return;
    const SpawnGameObject model =
        GameObjectPoolManager::Instance()->Spawn(std::string(BattleDefine::EntityResPath) + event->ModelName);
    // The model may finish loading later, so the position is captured by value.
    model.Completed([position](Ref<Node> go) {
        go->SetPosition(position);
        go->SetActive(true);
    });
    // The handle is captured by value so that the delayed step can still use it. If there is no
    // node by then, hiding is skipped and only the handle is restored.
    Tweens::After(this, 3, [model] {
        if (const Ref<Node> go = model.Go()) go->SetActive(false);
        model.Restore();
    });
}

// Settles a finished pick-up: power, income, tasks, finds, removal of the object, and then the
// checks for the end of the level. A result of Failed skips the rewards.
void GameWorld::OnPickupOver(const BattleEvent::Action2BattlePickupOver& message) {
    const Ref<EntityPickupObject> item = message.PickItem;
    if (!item) return;
    // What is needed later is read into locals here, because DestroyEntity may end the item
    // further down.
    const CfgObjectTable* row = RowOf(*item);
    const int objectId = row ? row->Id : 0;
    const int type = row ? row->Type : 0;
    const RewardState state = RewardOf(*item);
    const int count = item->Num();
    const CfgEventpoolTable* pool = item->EventPoolData;

    // Trees and fish are not charged here; for the others the avatar's cost is taken, even when
    // the pick-up failed.
    if (type != static_cast<int>(ObjectType::Tree) && type != static_cast<int>(ObjectType::Fish)) {
        ChangePower(-(item->Avatar() ? item->Avatar()->CostPower() : 0));
    }
    RestoreCurrentParticle();
    // What escaped or broke earns nothing.
    if (BattleResult != tide::BattleResult::Failed && row) m_totalPickUpPrice += count * row->Price;
    SendIncomeChangeMessage();

    // The rewards that use the object up. With None, Boss or Break it stays listed in the scene.
    const bool taken = state == RewardState::InBag || state == RewardState::Destroy || state == RewardState::Tree ||
                       state == RewardState::PickFromTree;
    // Cleared by the branches that have already reset the result and run the closing checks, so
    // these don't run twice.
    bool commonTail = true;
    if (taken && BattleResult != tide::BattleResult::Failed) {
        AddTaskProgress(objectId, count);
        // Must come before JudgeGameOver, or the object just taken would still count as left to
        // find.
        RemoveSceneObject(*item);
        // Read before AddPickItem, because afterwards the first find could no longer be told from
        // later ones.
        const bool findsWereEmpty = pickupItemIds.empty();
        if (state == RewardState::InBag || state == RewardState::PickFromTree) {
            // An exhibit goes to the collection and not among the finds, so it takes up no bag
            // space and doesn't set off the clock check.
            if (row && row->Size == kExhibitSize) {
                GetData<DataExhibits>()->AddNewExhibits(objectId);
                OpenExhibitTip(*row);
                MarlowSdkUtilsReporterCommon::marlow_game_ValuableItem(objectId, m_sceneId);
            } else {
                AddPickItem(objectId, count, true);
                CheckClock();
            }
        }
        // The bag pools are made with the first find, so a level that ends with nothing found
        // doesn't build them here.
        if (findsWereEmpty && !pickupItemIds.empty()) {
            GameObjectPoolManager::Instance()->CreatePool("UIPanel/UIBag");
            GameObjectPoolManager::Instance()->CreatePool("UIPanel/UISpecialEventWindow");
        }
        if (type == static_cast<int>(ObjectType::BoxContent) && pool) {
            // Done before DestroyEntity, while the item handed over is still whole.
            OpenBlindBoxManager::Instance()->RemoveBlindBoxContent(pool->Belong, item);
        }
        // A tree leaves the scene list, but its entity isn't destroyed here and stays owned by
        // m_entities.
        if (state == RewardState::Tree) {
            BattleResult = tide::BattleResult::None;
            JudgeTask();
            JudgeGameOver();
            commonTail = false;
        } else {
            DestroyEntity(*item);
        }
    } else if (state == RewardState::InBag && BattleResult == tide::BattleResult::Failed) {
        // A bag object that got away is removed without task progress, find or income. The end
        // checks follow, as it may have been the last one.
        RemoveSceneObject(*item);
        DestroyEntity(*item);
        BattleResult = tide::BattleResult::None;
        JudgeTask();
        JudgeGameOver();
        commonTail = false;
    }
    if (commonTail) {
        // Reset after each pick-up, so one failure doesn't cost the next object its reward.
        BattleResult = tide::BattleResult::None;
        JudgeTask();
        // For an object picked from a tree, the tree manager is asked about what remains instead
        // of judging the all-clear here.
        if (state == RewardState::PickFromTree && pool) {
            PickFromTreeManager::Instance()->CheckHavePickItem(pool->Belong, pool->Poolid);
        } else {
            JudgeGameOver();
        }
    }
    if (pool && pool->SpecialEventId != 0) OpenSpecialEvent(pool->SpecialEventId);
    HudAfterPickUp();
}

// An award counts like a find for tasks, bag and income, but it costs no power. No scene object
// leaves, so the all-clear isn't judged.
void GameWorld::OnSpecialEventAward(const BattleEvent::ActionSpecialEventAwardOver& message) {
    AddTaskProgress(message.ItemID, message.ItemNum);
    AddPickItem(message.ItemID, message.ItemNum, true);
    if (const CfgObjectTable* row = CfgObject::TryFind(message.ItemID))
        m_totalPickUpPrice += row->Price * message.ItemNum;
    SendIncomeChangeMessage();
    CheckClock();
    JudgeTask();
}

void GameWorld::OnFallItem(const BattleEvent::Action2BattleClickFallItem& message) {
    if (message.Type == kFallCollect) {
        m_totalPickUpPrice += message.Price;
        SendIncomeChangeMessage();
        AddTaskProgress(message.ItemID, message.Num);
        // Read before the find is added, as in OnPickupOver, to make the bag pool with the first
        // find only.
        const bool findsWereEmpty = pickupItemIds.empty();
        AddPickItem(message.ItemID, message.Num, false);
        OrvexLog::Log("收集掉落物: " + std::to_string(message.ItemID) + "   数量： " + std::to_string(message.Num));
        CheckClock();
        if (findsWereEmpty) GameObjectPoolManager::Instance()->CreatePool("UIPanel/UIBag");
    } else if (message.Type == kFallPowerLoss) {
        ChangePower(-message.Stamina);
    }
}

// An object listed in both tasks advances both. The count isn't capped at the target.
void GameWorld::AddTaskProgress(int objectId, int count) {
    for (TaskInfo& task : taskInfos) {
        if (std::ranges::find(task.ObjectIds, objectId) != task.ObjectIds.end()) task.rewardNum += count;
    }
}

// With separate set, each find gets its own entry. Otherwise it joins the first entry with the
// same id: 301 tapped once for 1 and once for 2 leaves a single entry of 3.
void GameWorld::AddPickItem(int itemId, int itemNum, bool separate) {
    const auto same = std::ranges::find(pickupItemIds, itemId, &PackItemInfo::ObjectId);
    if (separate || same == pickupItemIds.end()) {
        pickupItemIds.push_back(PackItemInfo{itemId, itemNum});
    } else {
        same->ObjectNum += itemNum;
    }
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    // Each find is reported with the power left at that moment. Without a current level in
    // DataRuntime, the id given to Init is used.
    MarlowSdkUtilsReporterCommon::marlow_game_stage(
        3, runtime->CurrLevelTable ? runtime->CurrLevelTable->Id : m_levelId, CurrentLevelPassTimes(),
        std::to_string(itemId) + "-" + std::to_string(itemNum), false, runtime->SceneChangedTimes, Power,
        runtime->AdTimesInGameWorld);
}

// Only sends the current state and changes nothing, so it can be called at any point.
void GameWorld::JudgeTask() const {
    SendMessage(BattleEvent::Battle2UITaskInfo{.IsOver = IsTaskOver(), .TaskInfos = taskInfos});
}

// Sends the finds' worth relative to the level's entry cost. With a stall ratio of 0.5 the factor
// is 1.5, so finds worth 300 against a cost of 200 give 2.25. Without hall data, or at
// kTopStallLevel, the factor stays 1.
void GameWorld::SendIncomeChangeMessage() const {
    float ratio = 1;
    if (const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>()) {
        const int level = hall->GetMinUnlockStallLevel();
        if (level != kTopStallLevel) ratio = hall->GetStallRatioFromLevel(level) + 1;
    }
    // A free level has no entry cost to compare the finds with.
    const int cost = TabLevel ? TabLevel->UnlockItemNum : 0;
    const float income = cost == 0 ? 0 : ratio * static_cast<float>(m_totalPickUpPrice) / static_cast<float>(cost);
    SendMessage(BattleEvent::Battle2UIIncomeChange{.incomeRatio = income});
}

// Sends the clock message as soon as the finds' areas reach the scene's BagNumber: with 10, finds
// of 4 and 6 are enough. Later finds send it again, since the sum stays above the limit.
void GameWorld::CheckClock() const {
    int area = 0;
    for (const PackItemInfo& find : pickupItemIds) {
        if (const CfgObjectTable* row = CfgObject::TryFind(find.ObjectId)) area += row->AreaNum;
    }
    if (TabScene && area >= TabScene->BagNumber) SendMessage(BattleEvent::Battle2UIBackClock{});
}

// The level is clear once nothing findable but bonus objects is left; an empty list also counts.
// This only announces it, while the level itself ends through UI2BattleBattleOver.
void GameWorld::JudgeGameOver() {
    const bool onlyBonus = std::ranges::all_of(sceneObjects, [this](const Ref<EntityPickupObject>& object) {
        return !object || !IsFindable(*object) || IsBonus(*object);
    });
    if (!onlyBonus) return;
    OpenAllClear();
    SendMessage(BattleEvent::Battle2UIObjectClear{});
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/bag_victory");
}

// Matches ids that differ only in their first and last digit, for targets that start with 2.
// Target 21053 has the key 105, so task id 31057 matches and 21063, with the key 106, doesn't.
bool GameWorld::IsFruitCheck(const std::vector<int>& taskIds, int targetId) {
    const std::string target = std::to_string(targetId);
    if (target.empty() || target.front() != '2' || target.size() < 2) return false;
    const auto key = [](const std::string& text) { return text.substr(1, text.size() - 2); };
    const std::string targetKey = key(target);
    return std::ranges::any_of(taskIds, [&](int id) {
        const std::string text = std::to_string(id);
        return text.size() >= 2 && key(text) == targetKey;
    });
}

// Marks one object as a hint, and does nothing while an earlier mark stands. Three searches
// follow, each tried only if the one before found nothing, and the nearest candidate wins.
void GameWorld::RandomABoundShow() {
    if (targetObject) return;
    const auto matchesOpenTask = [this](const EntityPickupObject& object) {
        const CfgObjectTable* row = RowOf(object);
        if (!row) return false;
        return std::ranges::any_of(taskInfos, [&](const TaskInfo& task) {
            // A finished task no longer needs hints, so its objects don't match.
            if (task.IsDone()) return false;
            return std::ranges::find(task.ObjectIds, row->Id) != task.ObjectIds.end() ||
                   IsFruitCheck(task.ObjectIds, row->Id);
        });
    };
    // Holds the tests common to the three searches: the object must be findable and not already
    // marked.
    const auto pick = [this](const auto& accept) {
        std::vector<Ref<EntityPickupObject>> candidates;
        for (const Ref<EntityPickupObject>& object : sceneObjects) {
            if (object && IsFindable(*object) && !object->IsBoundShow() && accept(*object))
                candidates.push_back(object);
        }
        return candidates;
    };
    // First choice: an object in this room that an open task needs and that hasn't been shaken.
    std::vector<Ref<EntityPickupObject>> candidates = pick([&](const EntityPickupObject& object) {
        return InRoom(object, -1, -1) && !object.haveShaked && matchesOpenTask(object);
    });
    // Then an object for an open task in any room, shaken or not, and last any findable object in
    // this room.
    if (candidates.empty()) candidates = pick(matchesOpenTask);
    if (candidates.empty()) candidates = pick([&](const EntityPickupObject& object) { return InRoom(object, -1, -1); });
    if (candidates.empty()) return;
    // Counts steps along the grid: from room (1, 1) to room (3, 0) is 2 + 1 = 3.
    const auto distance = [this](const Ref<EntityPickupObject>& object) {
        return std::abs(object->Room().x - currentGridPos.x) + std::abs(object->Room().y - currentGridPos.y);
    };
    // The stable sort settles equal distances by the order of sceneObjects, so the same state
    // gives the same choice.
    std::ranges::stable_sort(candidates, {}, distance);
    targetObject = candidates.front();
    targetObject->SetBoundShow(true);
    // Sent after SetBoundShow, so HasBound already includes the new mark if it lies in this room.
    SendMessage(BattleEvent::Battle2UIMarkBound{
        .PickItem = targetObject, .WorldCamera = camera, .HasItem = RoomHasItemNum(), .HasBound = RoomHasShowNum()});
}

// Takes the mark off every listed object but leaves targetObject alone; PickUp clears that itself
// beforehand.
void GameWorld::ClearBoundShow() {
    for (const Ref<EntityPickupObject>& object : sceneObjects) {
        if (object) object->SetBoundShow(false);
    }
    SendMessage(BattleEvent::Battle2UIMarkBound{
        .PickItem = targetObject, .WorldCamera = nullptr, .HasItem = RoomHasItemNum(), .HasBound = RoomHasShowNum()});
}

void GameWorld::OnBonusCount() {
    // Taps count only in the room that holds the bonus object.
    if (!hasBonusObject || currentGridPos != bonusObjectPos) return;
    ++bonusObjectCount;
    // With a BonusClick of 5, four taps only count and the fifth makes the object visible, because
    // RefreshObjecsVisible tests the same limit.
    if (bonusObjectCount >= LevelConstants().BonusClick) {
        RefreshObjecsVisible();
        SendMessage(BattleEvent::Battle2UIBonusTips{});
    }
}

// Closes the level: announces the finish, updates pass times and events, then moves on to the main
// stage or to packing.
void GameWorld::OnBattleOver(const BattleEvent::UI2BattleBattleOver& message) {
    CloseTagWindow();
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    // The level in DataRuntime goes first; TabLevel, set by Init, stands in when there is none.
    const CfgLevelTable* level = runtime->CurrLevelTable ? runtime->CurrLevelTable : TabLevel;
    SendMessage(PlayerEvent::FinishLevel{});
    SendMessage(TaskEvent::FinishLevel{.ChapterId = level->ChapterId, .LevelId = level->Id});
    OrvexLog::Log("发送关卡任务通过消息");
    if (message.IsTaskOver) {
        OrvexLog::Log("发送关卡任务完成消息");
        SendMessage(TaskEvent::FinishLevelTask{.ChapterId = level->ChapterId, .LevelId = level->Id});
    }
    const Ref<DataLevel> levels = GetData<DataLevel>();
    // Added before it is read back, so the reports below include this run.
    levels->AddLevelPassTimes(level->Id);
    const int passTimes = levels->GetLevelPassTimes(level->Id);
    // Comes before the early return, so the events are told of a level that ended without finds as
    // well.
    CountEventFinds(level->Id);

    // With nothing to pack, the packing stage is skipped.
    if (pickupItemIds.empty()) {
        MarlowSdkUtilsReporterCommon::marlow_game_stage(2, level->Id, passTimes, GetItemInfo(), false,
                                                        runtime->SceneChangedTimes, Power, runtime->AdTimesInGameWorld);
        FsmManager::Instance()->Transition(Procedure::kMain);
        return;
    }
    // True only when the level is the one DataLevel currently points to and its tasks are done, so
    // finishing another level isn't reported as a first completion.
    const bool firstComplete =
        level->ChapterId == levels->ChapterId && level->Id == levels->LevelId && message.IsTaskOver;
    MarlowSdkUtilsReporterCommon::marlow_game_stage(1, level->Id, passTimes, GetItemInfo(), firstComplete,
                                                    runtime->SceneChangedTimes, Power, runtime->AdTimesInGameWorld);
    // The hand-over has to be filled before the transition to the packing stage.
    BagManager::GetObjectList() =
        BagHandOver{.level = level, .finds = pickupItemIds, .isTaskOver = message.IsTaskOver, .powerLeft = Power};
    // Held in a local, so that switching the camera off after Transition doesn't read a member of
    // the world.
    const Ref<Camera> worldCamera = camera;
    FsmManager::Instance()->Transition(Procedure::kPack);
    if (worldCamera) worldCamera->SetEnabled(false);
}

void GameWorld::CountEventFinds(int levelId) const {
    // The events count pieces, so a find of three is three ids. Each checks for itself whether the level is one of its.
    std::vector<int> finds;
    // A negative number would turn into a huge count when converted to the unsigned size, so it is
    // raised to 0 and adds no ids.
    for (const PackItemInfo& find : pickupItemIds)
        finds.insert(finds.end(), std::max(find.ObjectNum, 0), find.ObjectId);
    GetData<DataCatchCrab>()->GetCatchedCrab(levelId, finds);
    GetData<DataNationalActivity>()->getCurrentCatchedText(finds);
    GetData<DataUniversalActivity>()->FinishActivity(levelId, finds);
}

// Entities.

void GameWorld::RemoveSceneObject(const EntityPickupObject& object) {
    // Only takes the object off both lists. The entity lives on in m_entities until DestroyEntity
    // or Destroy ends it.
    std::erase_if(sceneObjects, [&object](const Ref<EntityPickupObject>& listed) { return listed.Get() == &object; });
    std::erase_if(visibleObjects, [&object](const Ref<EntityPickupObject>& listed) { return listed.Get() == &object; });
}

// Ends the entity and gives up ownership of it. An entity that m_entities doesn't hold is still
// ended, but there is nothing to retire.
void GameWorld::DestroyEntity(EntityPickupObject& object) {
    const auto owned =
        std::ranges::find_if(m_entities, [&object](const auto& entity) { return entity.get() == &object; });
    object.Destroy();
    if (owned == m_entities.end()) return;
    // The pointer is moved out before the slot is erased; erasing it directly would delete the
    // object that the parameter refers to.
    std::unique_ptr<EntityPickupObject> entity = std::move(*owned);
    m_entities.erase(owned);
    Retire(std::move(entity));
}

// Reads m_levelId, so it is valid only after Init has stored it. A missing event row counts as not
// listed.
bool GameWorld::WordEventListsLevel() const {
    const CfgActivityTable* event = CfgActivity::TryFind(kWordEventRow);
    return event && std::ranges::find(event->ActivityPara, m_levelId) != event->ActivityPara.end();
}

// Grass.

void GameWorld::InitGrassProgram(const std::string& fileName) {
    m_grassList.clear();
    // A scene without vegetation has an empty name and gets no parent node.
    if (fileName.empty()) return;
    const Ref<Node> parent = Node::Create(fileName);
    const std::optional<PaintData> layout = LoadGrass::LoadGrassData(fileName);
    if (!layout) {
        OrvexLog::Error("没有可用方案");
        return;
    }
    for (int i = 0; i < layout->Count(); ++i) {
        // The layout's name, position, rotation and scale lists run in parallel, so index i
        // describes one plant.
        ScopedAssetHandle load = ResourceManager::Instance()->LoadAssetAsync<Template>(std::string(kPlantFolder) +
                                                                                       layout->m_objectNameList[i]);
        // Copied into locals and captured by value, because layout no longer exists if the load
        // completes after this method has returned.
        const Vec3 position = layout->m_positionList[i];
        const Quat rotation = layout->m_rotationList[i];
        const Vec3 scale = layout->m_localScaleList[i];
        load.Completed(Bind(this, [this, parent, position, rotation, scale](const AssetOperationHandle& handle) {
            if (!handle.IsValid() || !parent) return;
            const Ref<Node> plant = handle.InstantiateObject(parent);
            if (!plant) return;
            plant->SetPosition(position);
            plant->SetRotation(rotation);
            plant->SetLocalScale(scale);
            // The list fills as loads complete, so its order may differ from the layout's.
            m_grassList.push_back(plant);
        }));
        // Keeps the handle beyond this pass of the loop, where the local would otherwise end.
        m_grassLoads.push_back(std::move(load));
    }
}

void GameWorld::InitGrassInput() {
    ScopedAssetHandle load = ResourceManager::Instance()->LoadAssetAsync<Template>(kGrassInput);
    load.Completed(Bind(this, [this](const AssetOperationHandle& handle) {
        // The load may complete late, so the player and its root are tested again here.
        if (!handle.IsValid() || !player || !player->Root()) return;
        // Hung under the player's root, so the grass input moves with the player.
        const Ref<Node> input = handle.InstantiateObject(player->Root());
        if (!input) return;
        if (const Ref<SickleState> sickle = input->GetInTree<SickleState>(Search::All))
            sickle->SetHandTransform(Player());
        if (const Ref<PlayerInput> grassInput = input->GetInTree<PlayerInput>(Search::All)) {
            grassInput->InitGrassList(m_grassList, this);
        }
    }));
    // Kept with the plants' handles, and dropped together with them in Destroy.
    m_grassLoads.push_back(std::move(load));
}

}  // namespace tide
