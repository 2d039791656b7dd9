/*
 * Runs the HUD and the popups over LevelFixture, where the world's own rules answer the taps and
 * messages. The tests follow the magnifier's hint from room to room, an award that arrives with
 * the last find, and a guide bound to one scene. Tables and preferences are handed to the fixture
 * as functions, and AwaitHud has to pass before the HUD is used. Only the rig's walk is still
 * played by hand, in Walk.
 */
#include <gtest/gtest.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/model_click.h"
#include "level/hud/ui_main.h"
#include "level/level_fixture.h"
#include "level/popups/ui_all_clear.h"
#include "level/popups/ui_special_event_window.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// The HUD and the popups over the fixture level, with the world's own rules behind them.

void AwaitHud(Player& player) {
    // The level text is awaited first: before the window opens its mask is not shown either, so
    // the second wait alone could end at once.
    player.WaitFor("UIMain/LevelText");
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the HUD's intro");
}

/// What the rig reports while it walks to the room that the arrow leads to.
void Walk(Player& player, const char* arrow) {
    // The tap goes first, as the first report takes the arrows away. Both reports follow without a
    // pause, so only the end of the walk needs a wait.
    player.Tap(arrow);
    SendMessage(BattleEvent::Battle2UIMoveState{true, 0, 0});
    SendMessage(BattleEvent::Battle2UIMoveState{false, 0, 0});
    player.Wait(0.6);
}

TEST(HudOverTheWorld, TheMagnifiersHintPointsAtAMarkInTheRoomOrAtTheArrowTowardsIt) {
    LevelFixture level;
    Player& player = level.Person();
    AwaitHud(player);

    // Sent directly, which skips the video that a tap on the magnifier would ask for.
    SendMessage(BattleEvent::UI2BattleMarkBound{});
    player.Step();
    EXPECT_TRUE(player.IsShown("HandTemplate"));
    for (const char* bubble : {"BubbleUp", "BubbleDown", "BubbleLeft", "BubbleRight"})
        EXPECT_FALSE(player.IsShown(bubble));

    // Its pick-up clears the mark; the next is the other crab, a room to the right.
    level.World().PickUp(level.Object(1));
    player.Step();
    EXPECT_FALSE(player.IsShown("HandTemplate"));
    level.EndPickUp(1);
    SendMessage(BattleEvent::UI2BattleMarkBound{});
    player.Step();
    EXPECT_FALSE(player.IsShown("HandTemplate"));
    EXPECT_TRUE(player.IsShown("BubbleRight"));
    EXPECT_EQ(player.TextOf("BubbleRight"), "螃蟹");

    // The mark outlives the walk. In its room the bubble at the arrow gives way to the hand,
    // without a second request.
    Walk(player, "BtnRight");
    EXPECT_FALSE(player.IsShown("BubbleRight"));
    EXPECT_TRUE(player.IsShown("HandTemplate"));
    level.World().PickUp(level.Object(3));
    player.Step();
    EXPECT_FALSE(player.IsShown("HandTemplate"));
}

// A single spawn is left, so its pick-up is the last find and also sets off the special event. The
// banner and the event's window are then open together, and the run must not end before the choice
// is made, or the award would miss the finds.
TEST(HudOverTheWorld, AnAwardOfTheLastFindJoinsTheFindsBeforeTheBannerEndsTheRun) {
    LevelFixture level([] {
        SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool\n1,1,1,1");
        SetRows<CfgEventpool>("Id,Poolid,Objectid,Weight,Pos,Num,SpecialEventId\n1,1,11,1,0.2_0_-2,1,1");
        SetRows<CfgSpecialevent>(
            "Id,EventName,EventDesc,PicRes,OptionsDesc01,CostGold01,Options01,OptionsDesc02,CostGold02,Options02\n"
            "1,海鸥的礼物,海鸥叼来了一只螃蟹。,event_turtle,收下,0,1,不要,0,2");
        SetRows<CfgSpecialeventeffect>(
            "Id,EventType,Param01,Param02,EffectDesc01,EffectDesc02\n1,8,12,2,谢礼,两只贝壳\n2,1,0,0,,");
    });
    Player& player = level.Person();
    AwaitHud(player);
    const Heard<BattleEvent::UI2BattleBattleOver> ends;

    level.EndPickUp(1);
    player.Wait(0.5);
    ASSERT_TRUE(UITools::GetWindow<UIAllClear>());
    ASSERT_TRUE(player.IsShown("UISpecialEventWindow"));
    // Five seconds without an answer: the banner has to wait for the event's window, however long
    // the player takes.
    player.Wait(5);
    EXPECT_EQ(ends.Count(), 0);

    player.Tap("FirstBtn");
    // Entry 0 is the find itself. The first option leads to effect 1, of type 8, whose parameters
    // 12 and 2 become two pieces of object 12 in entry 1.
    ASSERT_EQ(level.World().pickupItemIds.size(), 2);
    EXPECT_EQ(level.World().pickupItemIds[1], (PackItemInfo{12, 2}));
    player.WaitUntil([&] { return ends.Count() == 1; }, "the end of the run");
    // The fixture has no bag stage to go to.
    EXPECT_EQ(TakeErrors("NodePack"), 1);
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

// The guide starts only in the first case. The second puts its rows in stage 1001, which is not
// the scene being played, and the third has the right stage but a guide already done.
TEST(HudOverTheWorld, AMiniGamesGuideStartsOnlyInItsSceneAndOnlyUntilItIsDone) {
    const struct {
        int stageId;
        bool done;
        bool starts;
    } cases[] = {{1, false, true}, {1001, false, false}, {1, true, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stageId);
        LevelFixture level(
            [&] {
                // The fixture's tree lies in the pool that the tree guide points at.
                SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool\n1,1,1,1\n2,1,2,2\n3,1,3,3\n4,1,10305,10305");
                SetRows<CfgEventpool>(
                    "Id,Poolid,Objectid,Weight,Pos,Num\n1,1,11,1,0.2_0_-2,1\n2,2,12,1,-0.3_0_-3,1\n"
                    "3,3,11,1,-2_0_-2.5,1\n4,10305,13,1,0.4_0_-2.4,1");
                // The case's stage id goes into both rows, so the two steps belong to the same
                // stage.
                SetRows<CfgTutorials>(
                    Format("Id,StageId,GroupId,TriggerType\n10901,{0},9,0\n10902,{0},9,0", test.stageId));
            },
            [&] { Preferences::SetInt(NameOf(NewbieGuideType::ShakeTree), test.done ? 1 : 0); });
        // The fixture's models are bare; the tree's takes taps as a real one does.
        const Ref<EntityPickupObject> tree = level.Object(10305);
        tree->modelClick = tree->Avatar()->GameObj()->Add<ModelClick>();
        tree->modelClick->SetOwner(tree);
        Player& player = level.Person();
        AwaitHud(player);
        // Gives the guide a full second to start, so that the cases expecting none do not pass
        // merely by looking too early.
        player.Wait(1);
        EXPECT_EQ(NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::ShakeTree), test.starts);
        if (test.starts) {
            EXPECT_EQ(AwaitGuideStep(player), 10901);
        }
    }
}

}  // namespace
}  // namespace tide
