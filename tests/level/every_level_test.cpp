#include <algorithm>

#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/level_helper.h"
#include "data/procedures/fsm_manager.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "support/game.h"
#include "support/log_watch.h"

// Every level of the island opens in its theme with all the finds of its first visit, and nothing goes wrong on the
// way: a template, a model or a sound that is missing at run time would be logged, which fails the test, and so would a
// warning, such as a figure that lacks a clip.
namespace tide {
namespace {

constexpr int kBoxContent = 7;
constexpr int kFish = 8;
constexpr int kEasterEgg = 9;

/// What a level lays out at once, from its spawn points: not what a box holds until it opens, nor the fish of its
/// waters, nor an easter egg.
bool LaidOutAtOnce(int objectId) {
    const int type = CfgObject::Get(objectId).Type;
    return type != kBoxContent && type != kFish && type != kEasterEgg;
}

/// The objects that the first visit of a level lists: one for each spawn point.
std::size_t FirstVisitObjects(int scene) {
    std::size_t count = 0;
    for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, scene)) {
        const CfgEventpoolTable* entry = CfgEventpool::First(&CfgEventpoolTable::Poolid, spawn->FirstPool);
        if (entry && LaidOutAtOnce(entry->Objectid)) ++count;
    }
    return count;
}

TEST(EveryLevel, OpensWithTheFindsOfItsFirstVisit) {
    Player player;
    StartGame(player);
    std::vector<int> levels;
    for (const CfgLevelTable& level : CfgLevel::Rows()) levels.push_back(level.Id);
    for (const int id : levels) {
        SCOPED_TRACE(id);
        LevelHelper::StartLevel(CfgLevel::Get(id));
        AwaitProcedure(player, Procedure::kTown);
        player.Wait(1);
        const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
        const auto& objects = world->GetAllObjects();
        const auto laidOut = std::ranges::count_if(
            objects, [](const auto& object) { return LaidOutAtOnce(object->Avatar()->TabAvatar()->Id); });
        EXPECT_EQ(static_cast<std::size_t>(laidOut), FirstVisitObjects(world->TabScene->Id));
        EXPECT_EQ(world->TabScene->Id, id);
        EXPECT_EQ(TakeWarnings(""), 0);
    }
}

}  // namespace
}  // namespace tide
