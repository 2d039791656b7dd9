#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/level_helper.h"
#include "data/procedures/fsm_manager.h"
#include "level/game_world.h"
#include "support/game.h"

// Every level of the island opens in its theme with all the finds of its first visit, and nothing goes wrong on the
// way: a template, a model or a sound that is missing at run time would be logged, which fails the test.
namespace tide {
namespace {

constexpr int kEasterEgg = 9;

/// The objects that the first visit of a level lists: one for each spawn point, but the easter eggs.
std::size_t FirstVisitObjects(int scene) {
    std::size_t count = 0;
    for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, scene)) {
        const CfgEventpoolTable* entry = CfgEventpool::First(&CfgEventpoolTable::Poolid, spawn->FirstPool);
        if (entry && CfgObject::Get(entry->Objectid).Type != kEasterEgg) ++count;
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
        EXPECT_EQ(world->GetAllObjects().size(), FirstVisitObjects(world->TabScene->Id));
        EXPECT_EQ(world->TabScene->Id, id);
    }
}

}  // namespace
}  // namespace tide
