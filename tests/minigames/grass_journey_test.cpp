/*
 * Plays grass cutting in the real first levels, once led by the first guide and once with a finger
 * held and drawn across a patch. Both tests compare the plants that report themselves as cut with
 * the power the world has lost. The first also follows the messages for each cut and the tip that
 * names a hidden find; the second watches the sickle follow the finger and return to its place.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "minigames/grass/grass_state.h"
#include "minigames/grass/show_shelter_manager.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/player.h"

namespace tide {
namespace {

constexpr int kConch = 1008014;

// Entries that no longer point to a plant are skipped and not counted as cut.
int CountCut(const GameWorld& world) {
    int cut = 0;
    for (const Ref<Node>& plant : world.m_grassList) cut += plant && plant->Get<GrassState>()->HaveDestroy() ? 1 : 0;
    return cut;
}

TEST(GrassJourney, TheFirstGuideCutsAPatchNamesTheFindOnceAndItCanBePicked) {
    Player player;
    StartGame(player);
    AwaitProcedure(player, "NodeTown");
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    EXPECT_EQ(FollowGuideStep(player), 10101);
    ASSERT_EQ(AwaitGuideStep(player), 10102);
    const int plants = static_cast<int>(world->m_grassList.size());
    ASSERT_GT(plants, 5);
    const int power = world->Power;
    const std::size_t named = ShowShelterManager::HaveShowItem().size();
    // Listening starts only now, after the guide's first step, so the messages counted are those
    // of the cut alone.
    const Heard<BattleEvent::CommonChangePower> costs;

    FollowGuideStep(player);  // a tap on the grass in the guide's hole
    player.Wait(0.8);
    const int cut = CountCut(*world);
    EXPECT_GT(cut, 2) << "a patch is cut";
    EXPECT_LT(cut, plants) << "and not all the grass";
    EXPECT_EQ(costs.Count(), cut);
    int charged = 0;
    // The amounts are added up from the messages, so plants of different cost would still give the
    // right total.
    for (int i = 0; i < costs.Count(); ++i) charged += costs[i].changePower;
    EXPECT_EQ(world->Power, power - charged);
    EXPECT_TRUE(player.Sees("发现了" + CfgObject::Get(kConch).Name)) << "the found tip names what the grass hid";
    EXPECT_EQ(ShowShelterManager::HaveShowItem().size(), named + 1) << "once, however many plants hid it";

    EXPECT_EQ(FollowGuideStep(player), 10103);  // a tap on the uncovered find
    // The pick-ups have been counted since before step 10101, so the total of two includes an
    // earlier one.
    player.WaitUntil([&] { return picks.Count() == 2; }, "the second find to be picked");
    EXPECT_EQ(picks.Last().groupID, CfgObject::Get(kConch).Group);
    EXPECT_EQ(ShowShelterManager::HaveShowItem().size(), named + 1);
}

TEST(GrassJourney, AHeldPressCutsAlongTheFingerAcrossAPatch) {
    Player player({.prepareSave = SaveAtLevel(1003)});
    StartGame(player);
    const Ref<GameWorld> world = WalkIntoLevel(player, 1002);
    player.WaitUntil([&] { return world->m_grassList.size() > 5 && !player.IsShown("UIMain/Mask"); },
                     "the grass, and the task list to settle");
    player.Wait(0.5);
    Vec3 find{0};
    for (const Ref<EntityPickupObject>& object : world->GetAllObjects()) {
        // Objects placed without event pool data are passed over. The find's place then serves as
        // the middle of the strokes below.
        if (object->EventPoolData && object->EventPoolData->Poolid == 10201) find = object->Root()->Position();
    }
    const auto onScreen = [](Vec3 at) { return Vec2(Camera::Main()->WorldToScreen(at + Vec3(0, 0.2f, 0))); };
    const Ref<Node> sickle = world->player->Root()->FindDescendant("Sickle");
    const Vec3 rest = sickle->LocalPosition();
    const int power = world->Power;

    player.Press(onScreen(find + Vec3(0.5f, 0, 0)));
    player.MoveTo(onScreen(find + Vec3(0.2f, 0, 0)), 0.2);
    // Cutting along the finger starts only after a short hold on grass, so the finger rests here
    // before it is drawn on.
    player.Step(12);
    player.MoveTo(onScreen(find - Vec3(0.2f, 0, 0)), 0.5);
    // The place is read while the finger is still down, because letting go sends the sickle back.
    // Only x and z are compared, as the sickle hangs above the ground.
    const Vec3 held = sickle->Position();
    EXPECT_LT(glm::distance(Vec2(held.x, held.z), Vec2(find.x - 0.2f, find.z)), 0.45f) << "the sickle follows";
    player.Release();
    player.Wait(0.8);
    // Where the finger rests, the ray goes on to the plants behind each one that falls, one a frame.
    EXPECT_GE(CountCut(*world), 3);
    int cost = 0;
    for (const Ref<Node>& plant : world->m_grassList) {
        // The cost is taken from each cut plant itself, so the check holds for a patch of mixed
        // plants.
        if (plant->Get<GrassState>()->HaveDestroy()) cost += plant->Get<GrassState>()->WeedNeedPower();
    }
    EXPECT_EQ(world->Power, power - cost);
    EXPECT_LT(glm::distance(sickle->LocalPosition(), rest), 1e-3f) << "and goes back when let go";
}

}  // namespace
}  // namespace tide
