#include <gtest/gtest.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/energy/energy_manager.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "engine/scene/rect.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/object_kinds.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "platform/display.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/level_run.h"
#include "support/sight.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"

// The first two levels as the content makes them: their recipes, their grass, the real models of their finds in the
// level and in the bag, and the guides that point at them.
namespace tide {
namespace {

constexpr int kConchGroup = 100801;
constexpr int kDriftBottle = 1008924;
constexpr int kLuckyClover = 99994;
constexpr int kSingingConch = 1008954;

/// How bright the screen is drawn on the whole, from 0 to 255.
double Brightness(Player& player) {
    const Screenshot picture = player.Picture();
    double sum = 0;
    for (const std::uint8_t channel : picture.rgb) sum += channel;
    return sum / static_cast<double>(picture.rgb.size());
}

/// Drags the card that the guide's hole shows down out of the list and over the bag, at x metres from its middle.
void DragIntoTheBag(Player& player, float x) {
    const Vec2 card = GuideHole(player);
    player.Press(card);
    player.MoveTo(card + Vec2(0, -160), 0.2);
    player.MoveTo(Vec2(Camera::Main()->WorldToScreen(Vec3(x, 0.6f, 0))), 0.3);
    player.Wait(0.2);
    player.Release();
    player.Wait(1.5);
}

/// Enters a level from the home, as its quick-begin does, and waits until it can be played.
void EnterFromHome(Player& player, int level) {
    LevelHelper::EnterLevel(level);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitFor("UIMain/BtnExit");
    player.Wait(2);
}

/// The model of the level's first object of that id, for the test to tap as a player would.
Ref<Node> ModelOf(int objectId) {
    for (const Ref<EntityPickupObject>& object : FsmManager::Instance()->GameWorld()->GetAllObjects()) {
        if (object->Avatar()->TabAvatar()->Id == objectId) return object->Avatar()->GameObj();
    }
    throw std::runtime_error("the level has no such object");
}

TEST(FirstLevels, AFreshSaveIsGuidedFromItsTwoConchesIntoTheBagAndHome) {
    Player player;
    StartGame(player);
    EXPECT_EQ(FollowGuideStep(player), 10101);  // Tap the conch in the open.
    EXPECT_EQ(FollowGuideStep(player), 10102);  // Cut the grass over the other one...
    EXPECT_EQ(FollowGuideStep(player), 10103);  // ... and tap it.

    // The all-clear banner ends the level in the bag stage, where both conches are dragged in and packed.
    EXPECT_EQ(AwaitGuideStep(player), 10104);
    DragIntoTheBag(player, -0.5f);
    EXPECT_EQ(AwaitGuideStep(player), 10105);
    DragIntoTheBag(player, 0.5f);
    EXPECT_EQ(FollowGuideStep(player), 10106);

    // Home, to its own music, where each conch flies to the warehouse once.
    player.WaitUntil([&] { return player.Sees("小海螺X1"); }, "the conches' cards", 10);
    AwaitProcedure(player, Procedure::kMain);
    EXPECT_TRUE(Hears("bgm_town"));
    player.Wait(3);
    EXPECT_FALSE(player.Sees("小海螺X1"));
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(kConchGroup), 2);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
    player.Restart();
    StartGame(player);
    EXPECT_TRUE(FsmManager::Instance()->IsInHome()) << "the frontier is no longer the first level";
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
}

TEST(FirstLevels, TheSecondLevelsGuideCutsTapsClimbsAndTapsTwice) {
    Player player({.prepareSave = [] {
        SaveAtLevel(1002)();
        Preferences::SetInt(NameOf(NewbieGuideType::SecondLevel), 0);
    }});
    AwaitProcedure(player, Procedure::kMain);
    // The home's guide leads through the chapter list into the level. Nine taps beside its hole only flash it, and
    // the warehouse beneath them stays shut; the tap inside then opens the list once.
    EXPECT_EQ(AwaitGuideStep(player), 201);
    const Vec2 warehouse = ScreenPosition(*player.Find("UIHome/BtnWareHouse"));
    for (int i = 0; i < 9; ++i) {
        player.Tap(warehouse);
        const double flashing = Brightness(player);
        player.Wait(1);
        EXPECT_GT(flashing, Brightness(player) + 10) << "the hole flashes after wrong tap " << i + 1;
    }
    EXPECT_FALSE(UITools::GetWindow("UIWareHouse"));
    EXPECT_FALSE(UITools::GetWindow("UISelectChapter"));
    EXPECT_EQ(NewbieGuideSequence::Instance()->StepId(), 201);
    EXPECT_EQ(FollowGuideStep(player), 201);
    EXPECT_TRUE(UITools::GetWindow("UISelectChapter"));

    // The level is paid in coins; energy is left alone.
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    const int energy = EnergyManager::Instance()->GetEnergy();
    EXPECT_EQ(FollowGuideStep(player), 202);
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins - CfgLevel::Get(1002).UnlockItemNum);
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), energy);

    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    for (const int step : {10301, 10302}) EXPECT_EQ(FollowGuideStep(player), step);
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the find under the grass");
    // The guided up arrow costs one step, however the tap reaches it.
    const int power = world->Power;
    const RoomPos start = world->currentGridPos;
    EXPECT_EQ(FollowGuideStep(player), 10303);
    player.WaitUntil([&] { return world->currentGridPos != start && !world->IsMoving; }, "the climb");
    EXPECT_EQ(world->Power, power - Constants().CostStep);
    for (const int step : {10304, 10305}) EXPECT_EQ(FollowGuideStep(player), step);
    player.WaitUntil([&] { return pickUps.Count() == 3; }, "the finds above");

    // Those were all its finds: the all-clear ends the level.
    AwaitProcedure(player, Procedure::kPack);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::SecondLevel));
}

TEST(FirstLevels, TheBottleOfLevel1003LeadsToItsNoteAndTheNoteMarksAFind) {
    Player player({.prepareSave = SaveAtLevel(1003)});
    StartGame(player);
    EnterFromHome(player, 1003);
    player.TapWhenReady("UIMain/BtnRight");
    player.Wait(2);
    ASSERT_FALSE(FsmManager::Instance()->GameWorld()->targetObject);
    player.TapWhenReady(ModelOf(kDriftBottle));
    player.WaitFor("UISpecialEventWindow/FirstBtn", 10);
    EXPECT_TRUE(player.Sees("漂流瓶"));
    player.TapWhenReady("UISpecialEventWindow/FirstBtn");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("瓶中的纸条")) << "the first option chains to the note";
    player.TapWhenReady("UISpecialEventWindow/FirstBtn");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UISpecialEventWindow/FirstBtn"));
    EXPECT_TRUE(FsmManager::Instance()->GameWorld()->targetObject) << "the map marks a find";
}

// The map's mark, as a player meets it with the kelp of the start room taken: it lies in the room above, and its bubble
// sits over the up arrow, on bare ground. A tap on the bubble leads that way, as its arrow does; there the hand lies
// over the mark itself and a tap on it takes it.
TEST(FirstLevels, TheMapsMarkInLevel1003LeadsByItsBubbleToAFindThatATapTakes) {
    Player player({.prepareSave = SaveAtLevel(1003)});
    StartGame(player);
    EnterFromHome(player, 1003);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const RoomPos start = world->currentGridPos;
    EXPECT_EQ(PickEvery(player,
                        [&](const EntityPickupObject& object) {
                            return object.Room() == start && IsForATask(*world, object);
                        }),
              2);
    WalkTo(player, *world, RoomPos(1, 0));
    player.Wait(1);
    player.TapWhenReady(ModelOf(kDriftBottle));
    player.TapWhenReady("UISpecialEventWindow/FirstBtn", 10);
    player.Wait(0.5);
    player.TapWhenReady("UISpecialEventWindow/FirstBtn");
    player.TapWhenReady("SpecialEffectClose");
    player.Wait(0.5);

    const Ref<EntityPickupObject> marked = world->targetObject;
    ASSERT_TRUE(marked);
    EXPECT_TRUE(IsForATask(*world, *marked));
    ASSERT_EQ(marked->Room(), RoomPos(1, 1));
    EXPECT_EQ(player.TextOf("BubbleUp"), "海带");
    EXPECT_FALSE(player.IsShown("HandTemplate"));

    player.TapWhenReady("UIMain/BubbleUp");
    player.WaitUntil([&] { return world->currentGridPos == marked->Room() && !world->IsMoving; }, "the climb");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("BubbleUp"));
    ASSERT_TRUE(player.IsShown("HandTemplate"));
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    player.TapWhenReady(marked->Avatar()->GameObj());
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the marked find's pick-up");
    EXPECT_FALSE(world->targetObject);
    EXPECT_FALSE(player.IsShown("HandTemplate"));
}

// Every find of level 1003, in each of its rooms, lies clear of the HUD's buttons: none is drawn over its middle or
// over more than the corner of its outline, where a tap meant for the find would reach the button instead.
TEST(FirstLevels, NoFindOfLevel1003LiesUnderAButtonOfTheHud) {
    Player player({.prepareSave = SaveAtLevel(1003)});
    StartGame(player);
    EnterFromHome(player, 1003);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const char* const buttons[] = {"UIMain/BtnUp",   "UIMain/BtnDown",   "UIMain/BtnLeft", "UIMain/BtnRight",
                                   "UIMain/BtnExit", "UIMain/BtnSearch", "UIMain/TaskBan"};
    int seen = 0;
    for (const RoomPos& room : {RoomPos(0, 0), RoomPos(1, 0), RoomPos(1, 1), RoomPos(0, 1)}) {
        WalkTo(player, *world, room);
        player.Wait(1);
        for (const Ref<EntityPickupObject>& object : world->GetAllObjects()) {
            if (object->Room() != room || !object->Avatar() || !object->Avatar()->GameObj()) continue;
            // A tree stands tall at the back of its room, where any tap on it serves.
            if (object->Avatar()->TabAvatar()->Type == static_cast<int>(ObjectType::Tree)) continue;
            const std::optional<Box2> find = VisibleBox(*object->Avatar()->GameObj());
            if (!find) continue;
            ++seen;
            for (const char* button : buttons) {
                if (!player.IsShown(button)) continue;
                const Box2 cover = *VisibleBox(*player.Find(button));
                const Box2 over = cover.Intersection(*find);
                const float share =
                    over.IsEmpty() ? 0 : over.Size().x * over.Size().y / (find->Size().x * find->Size().y);
                EXPECT_TRUE(!cover.Contains(find->Center()) && share <= 0.1f)
                    << "room " << room.x << " " << room.y << ": " << object->Avatar()->TabAvatar()->Id << " under "
                    << button << ", " << share * 100 << "% of it";
            }
        }
    }
    EXPECT_GE(seen, 10) << "the rooms' finds were looked at";
}

TEST(FirstLevels, TheCloverOfLevel1006ShowsAfterTheTapsOfItsRoomAndCanBePicked) {
    Player player({.prepareSave = SaveAtLevel(1006)});
    StartGame(player);
    EnterFromHome(player, 1006);
    player.TapWhenReady("UIMain/BtnRight");
    player.Wait(2);
    player.TapWhenReady("UIMain/BtnUp");
    player.Wait(2);
    ASSERT_EQ(FsmManager::Instance()->GameWorld()->CurrentGridPos(), RoomPos(1, 1));
    const Ref<Node> clover = ModelOf(kLuckyClover);
    EXPECT_FALSE(clover->IsActiveInTree());
    for (int tap = 0; tap < Constants().BonusClick; ++tap) player.Tap("UIMain/PassClick");
    player.Wait(1);
    ASSERT_TRUE(clover->IsActiveInTree());
    player.TapWhenReady(clover);
    player.TapWhenReady("UIObjectDescription/OK");  // A first find is described.
    player.Wait(2);
    const auto& finds = FsmManager::Instance()->GameWorld()->GetPickItemInfos();
    EXPECT_TRUE(std::ranges::any_of(finds, [](const PackItemInfo& find) { return find.ObjectId == kLuckyClover; }));
}

TEST(FirstLevels, TheGoldenConchOfLevel1007OpensOnlyAfterItsTaps) {
    Player player({.prepareSave = SaveAtLevel(1007)});
    StartGame(player);
    EnterFromHome(player, 1007);
    for (const char* arrow : {"UIMain/BtnRight", "UIMain/BtnRight", "UIMain/BtnUp", "UIMain/BtnUp"}) {
        player.TapWhenReady(arrow);
        player.Wait(2);
    }
    // An easter egg is not among the level's objects; its model has the name of its template.
    const Ref<Node> egg = player.Find("singing_conch");
    const auto opened = [] { return FsmManager::Instance()->GameWorld()->director->IsPerforming(); };
    for (int tap = 0; tap < Constants().EasterEggClickbasetimes; ++tap) player.TapWhenReady(egg);
    EXPECT_FALSE(opened());
    for (int tap = 0; tap < Constants().EasterEggClickRandomtimes && !opened(); ++tap) player.TapWhenReady(egg);
    EXPECT_TRUE(opened());
    player.TapWhenReady("UIObjectDescription/OK");
    player.Wait(2);
    const auto& finds = FsmManager::Instance()->GameWorld()->GetPickItemInfos();
    EXPECT_TRUE(std::ranges::any_of(finds, [](const PackItemInfo& find) { return find.ObjectId == kSingingConch; }));
}

}  // namespace
}  // namespace tide
