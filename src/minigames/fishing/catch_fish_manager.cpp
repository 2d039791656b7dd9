/*
 * Sets up a level's fish and carries each throw from the screen point to the catch. `Init` picks
 * the level's config rows, then `InitFishOfPath` creates one hidden fish per used path and hands
 * it to the world, keeping a reference under the path. `EntryAreaStartFish` moves the camera and
 * opens the window, `ThrowFishingNet` starts the timers, and `JudgeCatch` decides which path was
 * hit. After a catch `m_isThrowNet` stays set until `CheckCurrentAreaFishIsEmpty`, which also
 * leaves a water without fish; a miss clears it at once.
 */
#include "minigames/fishing/catch_fish_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/save/data_manager.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/module/orvex_log.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "minigames/fishing/catch_fish_area.h"
#include "minigames/fishing/fish_path.h"
#include "minigames/fishing/pool_manager.h"
#include "minigames/fishing/ui_catch_fish.h"
#include "minigames/frame/mini_game_entry.h"
#include "platform/random.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr std::string_view kNet = "Entity/FishingNet";
constexpr std::string_view kSplash = "Particle/FX_city_yuwang02";
constexpr int kThrowCost = 100;
constexpr float kNetHeight = 0.3f;
constexpr float kSplashAfter = 0.3f;
// Counted from the splash, not from the throw: the catch is judged 0.3 + 1 = 1.3 seconds after the
// throw.
constexpr float kJudgeAfter = 1;

void ShowHud(bool shown) {
    if (const Ref<UIMain> hud = UITools::GetWindow<UIMain>(); hud && hud->Go()) hud->Go()->SetActive(shown);
}

}  // namespace

// Clears everything first and fills it only if the scene has a `PoolManager`. Otherwise the world
// stays null and the maps empty, so `HaveFishToCatch` answers false for any water.
void CatchFishManager::Init(Ref<GameWorld> gameWorld, int sceneID, int objID) {
    // A level without waters must not inherit the last one's.
    m_gameWorld = nullptr;
    m_currentArea = nullptr;
    m_catchFishSuccess = false;
    m_isCatchFish = false;
    m_isFirstInLevel = false;
    m_isThrowNet = false;
    m_catchFishAreaDic.clear();
    m_areaLeftFishDic.clear();
    m_fishOfPathDic.clear();
    m_fishingNet = nullptr;
    m_netWaterFX = nullptr;
    // Timers and load callbacks are bound to this object, so retiring it keeps an old level's
    // throw or load from acting on the new level's state.
    if (m_throwOwner) Retire(std::move(m_throwOwner));
    m_throwOwner = std::make_unique<Object>();
    if (!PoolManager::Instance()) return;

    m_gameWorld = std::move(gameWorld);
    for (const CfgFishingTable& row : CfgFishing::Rows()) {
        if (row.LevelId != sceneID) continue;
        // The map points at the config row itself rather than a copy, so the table must stay in
        // place for as long as the level is played.
        m_catchFishAreaDic[row.PoolId] = &row;
        m_areaLeftFishDic[row.PoolId] = row.FishNum02;
    }
    const Ref<DataLevel> levels = GetData<DataLevel>();
    // The first visit is one whose scene is not yet among the scanned levels. Without saved level
    // data, the visit counts as a first one.
    m_isFirstInLevel = !levels || std::ranges::find(levels->ScanLevelIds, sceneID) == levels->ScanLevelIds.end();
    m_gameWorldObjID = objID;

    m_netLoad = ResourceManager::Instance()->LoadAssetAsync<Template>(kNet);
    // The net is null until this has run, and stays null if the load fails, which is why each use
    // of it checks first. The splash effect below works the same way.
    m_netLoad.Completed(Bind(m_throwOwner.get(), [this](const AssetOperationHandle& handle) {
        if (!handle.IsValid()) return;
        m_fishingNet = handle.InstantiateObject();
        if (m_fishingNet) m_fishingNet->SetActive(false);
    }));
    // Needs the rows, the first-visit flag, the world and the id counter, all set above.
    InitFishOfPath();
    m_splashLoad = ResourceManager::Instance()->LoadAssetAsync<Template>(kSplash);
    m_splashLoad.Completed(Bind(m_throwOwner.get(), [this](const AssetOperationHandle& handle) {
        if (!handle.IsValid()) return;
        m_netWaterFX = handle.InstantiateObject();
        if (m_netWaterFX) m_netWaterFX->SetActive(false);
    }));
}

// Gives each water its fish. On a first visit, path j takes entry j of the fixed lists; on later
// visits each path makes its own weighted draw, so the same fish can come up several times.
void CatchFishManager::InitFishOfPath() {
    for (const Ref<CatchFishArea>& area : PoolManager::Instance()->CatchFishAreaInScene()) {
        if (!area) continue;
        const auto found = m_catchFishAreaDic.find(area->m_areaID);
        if (found == m_catchFishAreaDic.end()) {
            OrvexLog::Error(fmt::format("[Game] 水域{}没有Fishing配置", area->m_areaID));
            while (!area->m_fishPathList.empty()) area->RemoveFishPath(area->m_fishPathList.back());
            continue;
        }
        const CfgFishingTable& row = *found->second;
        if (row.FishList02.size() != row.WeightList02.size()) {
            OrvexLog::Error(fmt::format("Fishing配表中{}水域随机鱼的数量和权重的个数对不上  鱼的数量: {}权重数量: {}",
                                        area->m_areaID, row.FishList02.size(), row.WeightList02.size()));
        }
        // No more fish than paths. The paths beyond this number are removed only after the loop,
        // so j stays a valid index throughout it.
        const int fishNum = std::min<int>(row.FishNum02, static_cast<int>(area->m_fishPathList.size()));
        for (int j = 0; j < fishNum; ++j) {
            int fishID = 0;
            int count = 0;
            if (m_isFirstInLevel) {
                // A list shorter than the number of fish gives id 0, which then has to pass the
                // table lookup below, and a missing count becomes 1.
                fishID = j < std::ssize(row.FishList01) ? row.FishList01[j] : 0;
                count = j < std::ssize(row.NumList01) ? row.NumList01[j] : 1;
            } else {
                // Lists of different lengths are logged above but still used: only entries that
                // have both a fish and a weight take part in the draw.
                const std::size_t entries = std::min(row.FishList02.size(), row.WeightList02.size());
                const std::vector<int> weights(row.WeightList02.begin(), row.WeightList02.begin() + entries);
                int total = 0;
                for (const int weight : weights) total += weight;
                const std::size_t taken = DrawLaterFish(weights, Random::Range(0, total));
                // With no candidates the draw still returns 0, so the index has to be checked
                // against the list before use.
                fishID = taken < row.FishList02.size() ? row.FishList02[taken] : 0;
                count = taken < row.NumList02.size() ? row.NumList02[taken] : 1;
            }
            const Ref<FishPath> path = area->m_fishPathList[j];
            if (!CfgObject::TryFind(fishID) || path->Points().empty()) {
                OrvexLog::Error(fmt::format("[Game] 水域{}的第{}条鱼{}无法生成", area->m_areaID, j, fishID));
                continue;
            }
            // The counter is raised before use: with `objID` 500 the first fish gets 501. A path
            // skipped above uses up no id.
            auto fish = std::make_unique<EntityPickupObject>(++m_gameWorldObjID);
            fish->Create(m_gameWorld, fishID, count, nullptr, nullptr, Vec3(0), path->Points()[0]->Position());
            // The fish itself stays hidden until it is caught; in the water only its shadow is
            // seen.
            if (fish->Root()) fish->Root()->SetActive(false);
            // Must come before the move below, which hands ownership to the world and leaves
            // `fish` empty. The map only refers to the fish.
            m_fishOfPathDic[path.Get()] = fish.get();
            m_gameWorld->AddFishObj(std::move(fish));
            path->SetFishShadow(fishID);
        }
        while (std::ssize(area->m_fishPathList) > fishNum) area->RemoveFishPath(area->m_fishPathList.back());
    }
}

bool CatchFishManager::HaveFishToCatch(int areaID) const {
    return LeftFish(areaID) > 0;
}

int CatchFishManager::LeftFish(int areaID) const {
    const auto found = m_areaLeftFishDic.find(areaID);
    return found == m_areaLeftFishDic.end() ? 0 : found->second;
}

Ref<EntityPickupObject> CatchFishManager::FishOfPath(const Ref<FishPath>& path) const {
    const auto found = m_fishOfPathDic.find(path.Get());
    return found == m_fishOfPathDic.end() ? nullptr : found->second;
}

// Expects a valid area. The fishing flag is set before the camera starts, so further taps on
// waters are refused during its travel.
void CatchFishManager::EntryAreaStartFish(Ref<CatchFishArea> area) {
    m_currentArea = std::move(area);
    m_isCatchFish = true;
    for (const Ref<Collider>& collider : m_currentArea->GetNode().GetAllInTree<Collider>(Search::All)) {
        // Only colliders tagged "Water" stay on during fishing, so the area's other parts can't
        // take the net's ray. `ExitCurrentArea` switches all of them on again.
        if (collider->GetNode().Tag() != "Water") collider->SetEnabled(false);
    }
    ShowHud(false);
    if (!m_gameWorld) return;
    m_gameWorld->TransLookAtCatchFish(Bind(m_throwOwner.get(), [this] {
        // Fishing may have ended while the camera was on its way, and the window must not open
        // then.
        if (m_isCatchFish) UITools::OpenWindow<UICatchFish>(m_gameWorld);
    }));
}

// The colliders are restored while `m_currentArea` is still set, as it is the way to reach them.
// The HUD returns once the camera is back, or at once if there is no world.
void CatchFishManager::ExitCurrentArea() {
    m_isCatchFish = false;
    m_isFirstInLevel = false;
    m_isThrowNet = false;
    if (m_currentArea) {
        for (const Ref<Collider>& collider : m_currentArea->GetNode().GetAllInTree<Collider>(Search::All))
            collider->SetEnabled(true);
    }
    UITools::CloseWindow<UICatchFish>();
    m_currentArea = nullptr;
    if (!m_gameWorld) return ShowHud(true);
    m_gameWorld->EndLookAtCatchFish([] { ShowHud(true); });
}

void CatchFishManager::ThrowFishingNet(Vec2 screenPoint) {
    m_catchFishSuccess = false;
    // Set right away rather than when the net lands: `UICatchFish` reads it to refuse another
    // press and to keep its buttons hidden.
    m_isThrowNet = true;
    const Ref<Camera> camera = m_gameWorld ? m_gameWorld->GetCamera() : Camera::Main();
    Vec3 point(0);
    bool landed = false;
    if (camera) {
        const std::vector<RayHit> hits = Physics::RaycastAll(camera->ScreenRay(screenPoint));
        // The tags are tried in order over all hits, so water anywhere along the ray wins over
        // ground, even ground nearer to the camera.
        for (const std::string_view tag : {"Water", "Ground"}) {
            const auto hit =
                std::ranges::find_if(hits, [tag](const RayHit& h) { return h.node && h.node->Tag() == tag; });
            if (hit == hits.end()) continue;
            point = hit->point;
            landed = true;
            break;
        }
    }
    // A throw that strikes neither costs no power and shows no net. The timers below run all the
    // same, because the judgement is what frees the net again.
    if (landed) {
        MiniGame::ChargePower(kThrowCost);
        if (m_fishingNet) {
            m_fishingNet->SetPosition(point + Vec3(0, kNetHeight, 0));
            m_fishingNet->SetActive(true);
        }
    }
    Sequence(m_throwOwner.get())
        .Wait(kSplashAfter)
        .Call(Bind(m_throwOwner.get(),
                   [this, point] {
                       if (m_netWaterFX) {
                           m_netWaterFX->SetPosition(point);
                           // The effect is left active after a throw, so it must be switched off
                           // first to play again.
                           m_netWaterFX->SetActive(false);
                           m_netWaterFX->SetActive(true);
                       }
                       if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/water_big");
                   }))
        .Wait(kJudgeAfter)
        .Call(Bind(m_throwOwner.get(), [this, point] { JudgeCatch(point); }));
}

void CatchFishManager::JudgeCatch(Vec3 point) {
    if (m_fishingNet) m_fishingNet->SetActive(false);
    // The water can be left while the net is out; there is nothing to judge then, but the net must
    // still be freed.
    if (!m_currentArea) {
        m_isThrowNet = false;
        return;
    }
    // A copy, since `RemoveFishPath` changes the area's own list while `paths[i]` is still in use.
    const std::vector<Ref<FishPath>> paths = m_currentArea->m_fishPathList;
    for (int i = 0; i < std::ssize(paths); ++i) {
        const Vec3 shadow = paths[i]->ShadowPosition();
        // Distance on the ground plane, height ignored. With a range of 0.5, a shadow 0.2 off in x
        // and 0.3 in z is about 0.36 away and is hit. The first path in range decides the throw,
        // even if a later one is nearer.
        if (glm::length(Vec2(shadow.x - point.x, shadow.z - point.z)) > m_fishingNetRange) continue;
        // Has to precede the removal, because it looks up path i in the area's live list.
        m_catchFishSuccess = GetOneFish(point, i);
        if (m_catchFishSuccess) {
            m_currentArea->RemoveFishPath(paths[i]);
            ReduceFishNum();
        } else {
            UITools::ShowTips("UITips_FishEscape");
            m_isThrowNet = false;
        }
        return;
    }
    UITools::ShowTips("UITips_FishingFailure");
    m_isThrowNet = false;
}

// Rolls against the chance at the path's present place in the list. Since a catch moves later
// paths up, their chance changes with it.
bool CatchFishManager::GetOneFish(Vec3 point, int pathIndex) {
    const auto row = m_currentArea ? m_catchFishAreaDic.find(m_currentArea->m_areaID) : m_catchFishAreaDic.end();
    if (row == m_catchFishAreaDic.end()) return false;
    const std::vector<int>& chances = row->second->PrList01;
    // A path without an entry has chance 0. A roll equal to the chance still catches: with 30, the
    // rolls 0 to 30 succeed and 31 fails.
    const int threshold = pathIndex < std::ssize(chances) ? chances[pathIndex] : 0;
    if (Random::Range(0, 100) > threshold) return false;
    const Ref<EntityPickupObject> fish = FishOfPath(m_currentArea->m_fishPathList[pathIndex]);
    if (!fish || !fish->Root()) return false;
    fish->Root()->SetPosition(point);
    fish->Root()->SetActive(true);
    if (fish->Avatar() && fish->Avatar()->GameObj()) fish->Avatar()->GameObj()->SetActive(true);
    // The caught fish, now lying where the net fell, goes through the same handling as a clicked
    // object.
    fish->HandleClick();
    return true;
}

void CatchFishManager::ReduceFishNum() {
    if (!m_currentArea) return;
    int& left = m_areaLeftFishDic[m_currentArea->m_areaID];
    // Never below 0, since 0 is what `HaveFishToCatch` and the check for an emptied water take as
    // the end.
    left = std::max(0, left - 1);
}

// Walks the weights, taking each one off the roll until one covers the rest. With 50, 30, 20 and a
// roll of 60, the first falls short and leaves 10, which 30 covers, so the result is 1. A roll of
// 50 still goes to 0.
std::size_t CatchFishManager::DrawLaterFish(const std::vector<int>& weights, int roll) {
    for (std::size_t k = 0; k < weights.size(); ++k) {
        if (weights[k] >= roll) return k;
        roll -= weights[k];
    }
    return 0;
}

void CatchFishManager::CheckCurrentAreaFishIsEmpty() {
    m_isThrowNet = false;
    // An unknown water also counts as empty here, because `LeftFish` gives 0 for it.
    if (m_currentArea && LeftFish(m_currentArea->m_areaID) == 0) ExitCurrentArea();
}

}  // namespace tide
