/*
 * Follows a player into a level by each way there is, from a direct entry to the chapter list, the
 * window of the next chapter and the guide to the second level, and checks what each one costs. A
 * test builds a Player on a save from SaveWith, calls Start, enters, and compares coins, energy
 * and the frontier. The save is passed as a function, so that it is written before the game starts
 * and reads it. EnteredLevel decides whether the entry succeeded. The arithmetic of level ids is
 * tested apart, on rows of its own.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/energy/energy_manager.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/recycling_list.h"
#include "hub/home/ui_home.h"
#include "level/chapters/ui_select_chapter.h"
#include "level/chapters/ui_unlock_next_chapter.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/rules.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/energy/ui_gain_energy.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using namespace LevelHelper;

/// A save at a frontier with coins, energy and the experience of player level 3.
std::function<void()> SaveWith(int levelId, std::int64_t coins, int energy = 30, bool chapterDone = false) {
    // Captures by copy, because the function runs after SaveWith has returned and its parameters
    // are gone.
    return [=] {
        // The period of recovery has just begun, so nothing comes back during a test.
        const int now = static_cast<int>((DateTime(2024, 6, 3, 10, 0, 0) - DateTime::UnixEpoch()).TotalSeconds());
        // Comes first, so that the values written below win over anything it stores under the same
        // keys.
        SaveAtLevel(levelId)();
        // The chapter comes from the id by whole division: 2004 / 1000 is 2.
        Preferences::SetString("STORAGE_DATA_LEVEL",
                               fmt::format(R"({{"ChapterId":{},"LevelId":{},"NeedUnlockNextChapter":{}}})",
                                           levelId / 1000, levelId, chapterDone));
        Preferences::SetString("STORAGE_DATA_PLAYER", fmt::format(R"({{"Coins":{},"Exp":90}})", coins));
        Preferences::SetString("STORAGE_DATA_ENERGY",
                               fmt::format(R"({{"Energy":{},"BeginRecoverTime":{}}})", energy, now));
    };
}

/// Until every level has its own scene, all are played on the first level's.
void UseTheFirstScene() {
    // Changes the shared rows in place, so it has to run on the tables that the test will use. The
    // new list is built before it is assigned, which matters for the first level, whose own row is
    // read and written in the same line.
    for (const CfgLevelTable& level : CfgLevel::Rows()) {
        const_cast<CfgLevelTable&>(level).SceneIds = {CfgLevel::Get(DataLevel::kFirstLevelId).SceneIds.front()};
    }
}

void Start(Player& player) {
    // The order counts: the scenes are replaced in the tables of the started game.
    StartGame(player);
    UseTheFirstScene();
}

/// Taps away the announcements of features that opened with the save.
void DismissAnnouncements(Player& player) {
    // The first second gives an announcement time to appear. At most ten are tapped away, so a
    // window that will not close ends the loop instead of hanging the test.
    player.Wait(1);
    for (int i = 0; i < 10 && player.IsShown("UIFunctionUnlock"); ++i) {
        player.TapWhenReady("UIFunctionUnlock/bg");
        player.Wait(1);
    }
}

// Needs both signs: the right level chosen and the town procedure running. Without a current level
// the answer is false.
bool EnteredLevel(int levelId) {
    const CfgLevelTable* current = GetData<DataRuntime>()->CurrLevelTable;
    return current && current->Id == levelId && FsmManager::Instance()->CurrentNodeName() == Procedure::kTown;
}

TEST(LevelIds, ArithmeticAndProgress) {
    // An id is the chapter times 1000 plus the serial, so the last of chapter 8 is 8015. The
    // chapters jump from 3 to 8 to show that the highest id counts and not the number of rows,
    // which is 4.
    StartRules(
        [] { SetRows<CfgChapter>("Id,IsOpen,NumLevel,NeedPlayerLevel\n1,1,8,1\n2,1,12,1\n3,1,10,50\n8,1,15,1"); });
    EXPECT_EQ(GetFirstLevelId(1), 1001);
    EXPECT_EQ(GetLastLevelId(2), 2012);
    EXPECT_EQ(GetMaxChapterId(), 8);
    EXPECT_EQ(GetMaxLevelId(), 8015);
    EXPECT_EQ(GetChapterId(3005), 3);
    EXPECT_EQ(GetLevelSerial(3005), 5);

    // LevelId is the frontier: open, but not finished. At 2005 four levels of chapter 2 are done,
    // all eight of chapter 1, and none of chapter 3.
    const Ref<DataLevel> level = GetData<DataLevel>();
    level->ChapterId = 2;
    level->LevelId = 2005;
    EXPECT_TRUE(LevelFinished(2004));
    EXPECT_FALSE(LevelFinished(2005));
    EXPECT_TRUE(LevelUnlocked(2005));
    EXPECT_FALSE(LevelUnlocked(2006));
    EXPECT_EQ(GetChapterProgress(1), 8);
    EXPECT_EQ(GetChapterProgress(2), 4);
    EXPECT_EQ(GetChapterProgress(3), 0);
    EXPECT_FALSE(ChapterFinished(2));

    // At the end of a chapter the frontier stays on the last level, so only NeedUnlockNextChapter
    // tells that 2012 itself is done. It makes the progress 12 where the id alone would give 11.
    level->LevelId = 2012;
    level->NeedUnlockNextChapter = true;
    EXPECT_TRUE(LevelFinished(2012));
    EXPECT_EQ(GetChapterProgress(2), 12);
    EXPECT_TRUE(ChapterFinished(2));
    EXPECT_FALSE(ChapterUnlocked(3));
    level->ChapterId = 3;
    EXPECT_FALSE(ChapterUnlocked(3)) << "Reached, but the player's level is below 50";
    EXPECT_FALSE(AllLevelCompleted());

    // The last chapter is worked out again for other rows, and is -1 without any.
    SetRows<CfgChapter>("Id,NumLevel\n1,3");
    EXPECT_EQ(GetMaxLevelId(), 1003);
    SetRows<CfgChapter>("Id,NumLevel");
    EXPECT_EQ(GetMaxChapterId(), -1);
    EXPECT_EQ(GetMaxLevelId(), -1);
}

// Level 1004 takes 2 energy: with 2 the entry is paid to the last point, with 1 it is refused. The
// refusal must leave that 1 in place and open the energy window.
TEST(LevelEntry, EnergyEntryPaysExactlyOrOpensTheEnergyWindow) {
    for (const int energy : {2, 1}) {
        SCOPED_TRACE(energy);
        Player player({.prepareSave = SaveWith(1004, 300, energy)});
        Start(player);
        const std::int64_t coins = GetData<DataPlayer>()->Coins;
        // Guards the premise of both cases, since the table could be given another price.
        ASSERT_EQ(CfgLevel::Get(1004).ChanceTaken, 2);
        EnterLevel(1004);
        player.Step();
        if (energy == 2) {
            EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), 0);
            EXPECT_TRUE(EnteredLevel(1004));
        } else {
            EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), 1);
            EXPECT_FALSE(EnteredLevel(1004));
            player.WaitFor("UIGainEnergy");
        }
        EXPECT_EQ(GetData<DataPlayer>()->Coins, coins) << "The energy entry costs no coins";
    }
}

TEST(LevelEntry, ALevelCellPaysItsCoins) {
    Player player({.prepareSave = SaveWith(1004, 300, 5)});
    Start(player);
    UITools::OpenWindow<UISelectChapter>();
    player.WaitFor("UISelectChapter/BtnClose");
    player.Wait(0.5);
    // Cells are counted from 0, so number 3 is the fourth level, 1004.
    player.Tap("CellLevel 3/BtnGo");
    player.Step();
    EXPECT_TRUE(EnteredLevel(1004));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300 - 35);
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), 5) << "The coin entry costs no energy";
}

TEST(LevelEntry, ACoinShortfallIsMadeUpByVideoOnlyWithinTheLimit) {
    // At player level 3 a video makes up at most 100 + 80 x 3 coins. Level 2004 costs 145.
    for (const std::int64_t coins : {0, 100}) {
        SCOPED_TRACE(coins);
        Player player({.prepareSave = SaveWith(2004, coins)});
        Start(player);
        UITools::OpenWindow<UISelectChapter>();
        player.WaitFor("UISelectChapter/BtnClose");
        player.Wait(0.5);
        // The count of the cells runs on across chapters: eight levels of chapter 1, then 2004 as
        // the fourth of chapter 2, gives 8 + 3 = 11.
        ASSERT_TRUE(player.IsShown("CellLevel 11/BtnADGo"));
        EXPECT_FALSE(player.IsShown("CellLevel 11/BtnGo"));
        player.Tap("CellLevel 11/BtnADGo");
        WatchVideo(player);
        player.Step();
        EXPECT_TRUE(EnteredLevel(2004));
        // With 0 coins the video covers 145, with 100 it covers 45. The player's own coins are
        // used up as well, so both cases end at 0.
        EXPECT_EQ(GetData<DataPlayer>()->Coins, 0);
    }
}

TEST(LevelEntry, AShortfallBeyondTheLimitOnlyTellsAndLockedLevelsStayShut) {
    Player player({.prepareSave = SaveWith(2004, 10)});
    Start(player);
    // Level 2004 costs 145: 135 short at a limit of 340 is offered, so make the limit smaller.
    SetConstants("AdReplenishGoldK1,0\nAdReplenishGoldK2,100");
    UITools::OpenWindow<UISelectChapter>();
    player.WaitFor("UISelectChapter/BtnClose");
    player.Wait(0.5);
    // With K1 at 0 the limit is 100 at any player level, and 135 coins are missing. The offer of a
    // video is gone, and the plain button only tells that there is too little.
    EXPECT_FALSE(player.IsShown("CellLevel 11/BtnADGo"));
    EXPECT_TRUE(player.IsShown("CellLevel 11/NoMoney"));
    player.Tap("CellLevel 11/BtnGo");
    EXPECT_TRUE(player.Sees("金币不足"));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 10);

    // Gives enough coins for either level, so that the refusal below comes from the lock and not
    // from the price.
    GetData<DataPlayer>()->AddCoins(1000, "test");
    const Ref<UISelectChapter> list = UITools::GetWindow<UISelectChapter>();
    // Calls the list's handler directly, so the check holds whatever button the cell shows. The
    // frontier is 2004, which leaves 2006 locked.
    list->OnEnterLevel(CfgLevel::Get(2006));
    player.Step();
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 1010) << "Beyond the frontier nothing happens";
    EXPECT_FALSE(FsmManager::Instance()->IsInBattle());
    list->OnEnterLevel(CfgLevel::Get(1008));
    player.Step();
    EXPECT_TRUE(EnteredLevel(1008)) << "A level of an earlier chapter is always open";
}

TEST(NextChapter, PaysTheItemsValueAndEntersTheFirstLevel) {
    Player player({.prepareSave = SaveWith(1008, 400, 30, true)});
    Start(player);
    UITools::OpenWindow<UIUnlockNextChapter>(2);
    player.WaitFor("UIUnlockNextChapter/BtnBuy");
    EXPECT_TRUE(player.Sees("椰林湾"));
    EXPECT_TRUE(player.Sees("使用椰林船票解锁"));
    EXPECT_FALSE(player.IsShown("UIUnlockNextChapter/BtnUnlock"));
    player.Tap("UIUnlockNextChapter/BtnBuy");
    player.Step();
    // The item is worth 400, the whole purse. The first level is then entered for energy, so the
    // lack of coins does not stop it.
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 0);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 2001);
    EXPECT_TRUE(EnteredLevel(2001));
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), 30 - CfgLevel::Get(2001).ChanceTaken);
}

// Buying the chapter and entering its level are separate steps. The purchase stands, with 500 -
// 400 = 100 coins left and the frontier at 2001, although the entry fails at 0 energy.
TEST(NextChapter, WithoutEnergyTheChapterOpensAndTheEnergyWindowShows) {
    Player player({.prepareSave = SaveWith(1008, 500, 0, true)});
    Start(player);
    UITools::OpenWindow<UIUnlockNextChapter>(2);
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    player.WaitFor("UIGainEnergy");
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 2001);
    EXPECT_FALSE(GetData<DataLevel>()->NeedUnlockNextChapter);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 100);
    EXPECT_FALSE(FsmManager::Instance()->IsInBattle());
}

TEST(NextChapter, AnItemGivenByAnEarlierChapterCostsNothing) {
    Player player({.prepareSave = SaveWith(2008, 100, 30, true)});
    Start(player);
    // Chapter 3 asks for the pass that chapter 2 already gave.
    const_cast<CfgChapterTable&>(CfgChapter::Get(3)).UnlockItem = CfgChapter::Get(2).UnlockItem;
    UITools::OpenWindow<UIUnlockNextChapter>(3);
    player.WaitFor("UIUnlockNextChapter/BtnUnlock");
    // The item is already owned, so BtnUnlock takes the place of BtnBuy and the 100 coins stay
    // untouched.
    EXPECT_FALSE(player.IsShown("UIUnlockNextChapter/BtnBuy"));
    player.Tap("UIUnlockNextChapter/BtnUnlock");
    player.Step();
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 100);
    EXPECT_TRUE(EnteredLevel(3001));
}

// 300 coins short of the 400: the flag stays set and no coins are taken, so the purchase can be
// tried again from the same window.
TEST(NextChapter, TooFewCoinsOpenTheCoinPanelAndUnlockNothing) {
    Player player({.prepareSave = SaveWith(1008, 100, 30, true)});
    Start(player);
    UITools::OpenWindow<UIUnlockNextChapter>(2);
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("UIADUnlockChapter"));
    EXPECT_TRUE(GetData<DataLevel>()->NeedUnlockNextChapter);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 100);
    EXPECT_TRUE(player.IsShown("UIUnlockNextChapter")) << "The window stays for a second try";
}

// With chapter 1 finished there is no next level in it to begin, so the home's button leads to the
// window of chapter 2. The purchase takes 400 of the 450 coins.
TEST(NextChapter, AtAFinishedChapterQuickBeginOffersTheNextAndEntersItsFirstLevel) {
    Player player({.prepareSave = SaveWith(1008, 450, 30, true)});
    Start(player);
    DismissAnnouncements(player);
    player.TapWhenReady("UIHome/BtnQuickBegin");
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_TRUE(EnteredLevel(2001));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 50);
}

// Cell 2 is level 1003, which lies behind the frontier of 1004. Playing it again is open and costs
// its coins once more.
TEST(ChapterJourney, TheHomesChapterButtonListsTheChaptersAndALevelCardEntersItsLevel) {
    Player player({.prepareSave = SaveWith(1004, 300, 30)});
    Start(player);
    DismissAnnouncements(player);
    player.TapWhenReady("UIHome/BtnChapter");
    player.TapWhenReady("CellLevel 2/BtnGo");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_TRUE(EnteredLevel(1003));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300 - CfgLevel::Get(1003).UnlockItemNum);
}

/// A save at the second level whose guide there is still to come.
PlayerOptions BeforeTheGuideToTheSecondLevel() {
    return {.prepareSave = [] {
        // SaveWith only returns a function, so it is called on the spot. The guide's flag is
        // written after it, so that 0 stands whatever the save holds.
        SaveWith(1002, 300)();
        Preferences::SetInt(NameOf(NewbieGuideType::GoToLevel), 0);
    }};
}

/// The home starts the guide on its own at this level; its chapter button opens the list at the card's step.
void FollowTheGuideToTheLevelList(Player& player) {
    AwaitProcedure(player, Procedure::kMain);
    // Step 201 is followed with a tap, while 202 is only awaited, so the caller can look at the
    // mask or move the list before the tap on the card.
    EXPECT_EQ(FollowGuideStep(player), 201);
    EXPECT_EQ(AwaitGuideStep(player), 202);
}

TEST(ChapterJourney, TheGuideToTheSecondLevelPointsAtItsCardAndEntersItByCoins) {
    Player player(BeforeTheGuideToTheSecondLevel());
    FollowTheGuideToTheLevelList(player);
    // Compares the hole in the mask with the button on the card of level 1002. A hole beside it
    // would leave the player tapping the mask.
    const Vec2 hole = GuideHole(player);
    const Vec2 go = Target("CellLevel 1/BtnGo").ShownPoint();
    EXPECT_NEAR(hole.x, go.x, 2);
    EXPECT_NEAR(hole.y, go.y, 2);
    EXPECT_EQ(FollowGuideStep(player), 202);
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_TRUE(EnteredLevel(1002));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300 - CfgLevel::Get(1002).UnlockItemNum);
}

TEST(ChapterJourney, ACardThatTheListCarriedOffScreenIsBroughtBackForTheGuideToTheSecondLevel) {
    Player player(BeforeTheGuideToTheSecondLevel());
    FollowTheGuideToTheLevelList(player);
    // As a fling made just before the mask came down would: the mask then keeps the player from scrolling back.
    const Ref<RecyclingList> list = UITools::GetWindow<UISelectChapter>()->Scroller();
    // The far end of the list, where the card of the second level has left the screen.
    list->SetOffset(kAxisY, list->MaxOffset(kAxisY));
    player.Wait(0.5);
    const Vec2 hole = GuideHole(player);
    // The hole has to be on the screen again before the step is followed, as it is the one place
    // where the mask lets a tap through.
    EXPECT_TRUE((Box2{Vec2(0), Vec2(Display::Size())}.Contains(hole))) << hole.x << " " << hole.y;
    EXPECT_EQ(FollowGuideStep(player), 202);
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_TRUE(EnteredLevel(1002));
}

}  // namespace
}  // namespace tide
