/*
 * Opens the chapter list on saves with a chosen frontier and checks which cells it holds, how
 * folding moves them, how a chapter is unlocked and where the list scrolls. Most checks rest on
 * list positions: a chapter takes one cell for its card and, when open and unfolded, one more for
 * each level, so the start of a chapter tells what stands before it. Cells exist only in and near
 * the view, so tests scroll with ShowFromTop before they tap a card or read a cell. Start must
 * come before Open because it creates the player, and a second Start replaces the running game.
 */
#include <any>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "level/chapters/ui_chapter_cell.h"
#include "level/chapters/ui_level_cell.h"
#include "level/chapters/ui_select_chapter.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// A save at a frontier, with coins and the experience of player level 3 (chapter 2, not chapter 3).
std::function<void()> SaveWith(int levelId, std::int64_t coins, bool chapterDone = false) {
    // Captures by value, because the function runs after this call has returned. SaveAtLevel
    // writes first, so the strings set below are the ones that remain under their keys. The
    // chapter follows from the level id: 2004 / 1000 = 2.
    return [=] {
        SaveAtLevel(levelId)();
        Preferences::SetString("STORAGE_DATA_LEVEL",
                               fmt::format(R"({{"ChapterId":{},"LevelId":{},"NeedUnlockNextChapter":{}}})",
                                           levelId / 1000, levelId, chapterDone));
        Preferences::SetString("STORAGE_DATA_PLAYER", fmt::format(R"({{"Coins":{},"Exp":90}})", coins));
    };
}

class ChapterList : public testing::Test {
protected:
    void Start(std::function<void()> save) {
        // emplace destroys an earlier player before it builds the new one, which lets a loop call
        // Start for each case.
        player.emplace(PlayerOptions{.prepareSave = std::move(save)});
        StartGame(*player);
    }
    Ref<UISelectChapter> Open(std::any userData = {}) {
        UITools::OpenWindow<UISelectChapter>(std::move(userData));
        player->WaitFor("UISelectChapter/BtnClose");
        player->Wait(0.5);
        return UITools::GetWindow<UISelectChapter>();
    }
    /// The cell at a list position, which must exist.
    template <class Cell>
    Ref<Cell> CellAt(int position) const {
        // Gives null when the list has no cell at the position, for instance far outside the view.
        const Ref<Node> node = UITools::GetWindow<UISelectChapter>()->Scroller()->CellAt(position);
        return node ? node->Get<Cell>() : nullptr;
    }
    void ShowFromTop(const Ref<UISelectChapter>& list, int position) {
        list->Scroller()->ScrollToCell(position);
        player->Wait(0.3);
    }

    std::optional<Player> player;
};

TEST_F(ChapterList, ListsEveryChapterWithTheLevelsOfTheOpenOnes) {
    Start(SaveWith(2004, 300));
    const Ref<UISelectChapter> list = Open();
    // Chapter 1 and its 8 levels, chapter 2 and its 8, chapters 3 to 5 locked, and what is to come.
    EXPECT_EQ(list->ChapterPositions(), (std::vector<int>{0, 9, 18, 19, 20, 21}));
    // Five chapter cards, 2 x 8 levels and the closing entry make 22.
    EXPECT_EQ(list->GetNumberOfCells(), 22);
    // Chapter 2's card is at 9, so its fourth level is at 9 + 4 = 13, and the target is one
    // further.
    EXPECT_EQ(list->TargetPosition(), 14) << "The place of level 2004, plus one";
    ASSERT_TRUE(CellAt<UILevelCell>(13));
    EXPECT_EQ(CellAt<UILevelCell>(13)->LevelId(), 2004);
    // Level cells are named by a count from zero that leaves out the chapter cards: eight levels
    // of chapter 1 and three of chapter 2 come before this one, hence 11 at position 13.
    EXPECT_EQ(CellAt<UILevelCell>(13)->GetNode().Name(), "CellLevel 11");
    EXPECT_TRUE(list->ChapterEntries().back().IsComingSoon);
    EXPECT_FALSE(player->IsShown("CellLevel 12/BtnGo") && player->CanTap("CellLevel 12/BtnGo"))
        << "Level 2005 is locked";
}

TEST_F(ChapterList, AnEventsLevelsInAChaptersIdsAreNeitherListedNorCounted) {
    Start([] {
        SaveAtLevel(3006)();
        Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":0,"Exp":5000})");
    });
    ASSERT_TRUE(LevelHelper::ChapterUnlocked(3));
    const std::vector<int> positions = Open()->ChapterPositions();
    ASSERT_GE(positions.size(), 4);
    // The distance between two chapter cards is one card plus the levels listed under it. A level
    // such as 3101, which belongs to an event, would widen it if it were listed.
    EXPECT_EQ(positions[3] - positions[2], 1 + LevelHelper::GetLevelNum(3));
    EXPECT_TRUE(LevelHelper::IsChapterLevel(CfgLevel::Get(3008)));
    EXPECT_FALSE(LevelHelper::IsChapterLevel(CfgLevel::Get(3101)));
    // The level's Num leads back to its id; index 0 belongs to no level and gives -1.
    EXPECT_EQ(GetData<DataRuntime>()->GetLevelIdByIndex(CfgLevel::Get(3008).Num), 3008);
    EXPECT_EQ(GetData<DataRuntime>()->GetLevelIdByIndex(0), -1);
}

TEST_F(ChapterList, FoldingAndUnfoldingAChapterRestoresTheList) {
    Start(SaveWith(2004, 300));
    const Ref<UISelectChapter> list = Open();
    // The list opens scrolled towards level 2004, so the first card has to be brought into view
    // before it can be tapped.
    ShowFromTop(list, 0);
    const std::vector<int> before = list->ChapterPositions();
    player->Tap("CellChapter 0/UnlockedCell");
    player->Wait(0.5);
    EXPECT_TRUE(list->IsFolded(1));
    // Chapter 1 keeps its card at 0 and loses its 8 level cells, so everything after it moves up
    // by 8: 9 becomes 1, 18 becomes 10, and the 22 cells become 14.
    EXPECT_EQ(list->ChapterPositions(), (std::vector<int>{0, 1, 10, 11, 12, 13}));
    EXPECT_EQ(list->GetNumberOfCells(), 14);
    EXPECT_EQ(CellAt<UIChapterCell>(1)->ChapterId(), 2);

    player->Tap("CellChapter 0/UnlockedCell");
    player->Wait(0.5);
    EXPECT_FALSE(list->IsFolded(1));
    EXPECT_EQ(list->ChapterPositions(), before);
    EXPECT_EQ(CellAt<UILevelCell>(1)->LevelId(), 1001);
    EXPECT_EQ(CellAt<UILevelCell>(8)->LevelId(), 1008);
    EXPECT_EQ(CellAt<UIChapterCell>(9)->ChapterId(), 2);

    // Locked chapters and what is to come ignore the tap.
    list->OnClickChapter(3);
    list->OnClickChapter(6);
    player->Wait(0.5);
    EXPECT_EQ(list->ChapterPositions(), before);
}

TEST_F(ChapterList, AFoldCompletesAlsoWhenTheCellsItMovesDoNotExist) {
    Start(SaveWith(2005, 300));
    // Chapter 2 is long and far from the end, so its fold moves 20 cells, more than the list keeps beyond the view.
    std::string chapters =
        "Id,Title,IsOpen,NumLevel,NeedPlayerLevel,ChapterRes\n1,一,1,3,1,Chapter_card_1\n2,二,1,14,1,Chapter_card_2\n";
    std::string levels = "Id,ChapterId,LevelSerial,LevelTitle,LevelRes,UnlockItemNum,ChanceTaken\n";
    for (int serial = 1; serial <= 3; ++serial)
        levels += fmt::format("{},1,{},关,Level_1,10,1\n", 1000 + serial, serial);
    for (int serial = 1; serial <= 14; ++serial)
        levels += fmt::format("{},2,{},关,Level_2,10,1\n", 2000 + serial, serial);
    for (int chapter = 3; chapter <= 8; ++chapter) {
        chapters += fmt::format("{0},{0},1,1,1,Chapter_card_3\n", chapter);
        levels += fmt::format("{}001,{},1,关,Level_3,10,1\n", chapter, chapter);
    }
    // The rows are replaced before the list is opened, as it is built from them.
    SetRows<CfgChapter>(chapters);
    SetRows<CfgLevel>(levels);

    const Ref<UISelectChapter> list = Open();
    ShowFromTop(list, 0);
    // One card and three levels of chapter 1 come first, which puts chapter 2's card at 4.
    EXPECT_EQ(list->ChapterPositions().at(1), 4);
    // Guards the premise of the test: if this cell existed, the fold would not meet a missing one.
    ASSERT_FALSE(list->Scroller()->CellAt(4 + 20)) << "The last cells to move are not there";
    player->Tap("CellChapter 1/UnlockedCell");
    // The time allowed grows with the cells that move, kFoldDurationTime for each of the 20, plus
    // a small margin.
    player->Wait(20 * UISelectChapter::kFoldDurationTime + 0.1);
    EXPECT_TRUE(list->IsFolded(2));
    EXPECT_FALSE(list->IsFolding());
    // Folded, chapter 2 is a single cell and chapter 3 follows at 5; unfolded, its 14 levels push
    // chapter 3 to 19.
    EXPECT_EQ(list->ChapterPositions().at(2), 5);
    // A fold that never finished would leave IsFolding() set, so a second tap that works shows
    // that the list is ready again.
    player->Tap("CellChapter 1/UnlockedCell");
    player->Wait(0.5);
    EXPECT_FALSE(list->IsFolded(2)) << "The card took the second tap";
    EXPECT_EQ(list->ChapterPositions().at(2), 19);
}

TEST_F(ChapterList, UnlockingTheNextChapterRebuildsTheListUnfolded) {
    Start(SaveWith(1008, 500, true));
    const Ref<UISelectChapter> list = Open();
    EXPECT_EQ(list->ChapterPositions(), (std::vector<int>{0, 9, 10, 11, 12, 13}));
    ShowFromTop(list, 0);
    // Folds chapter 1 first, so that the rebuild after the unlock has a fold to undo.
    player->Tap("CellChapter 0/UnlockedCell");
    player->Wait(0.5);
    ASSERT_TRUE(list->IsFolded(1));
    ASSERT_TRUE(player->IsShown("CellChapter 1/BtnChapterUnlock"));
    EXPECT_FALSE(player->IsShown("CellChapter 1/BtnChapterAdUnlock"));

    player->Tap("CellChapter 1/BtnChapterUnlock");
    player->Wait(0.5);
    // The unlock costs 400 of the 500 coins.
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 100);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 2001);
    EXPECT_FALSE(list->IsFolded(1)) << "A rebuild shows every chapter's levels";
    // Chapter 2 now lists its 8 levels as well, so chapter 3 moves from 10 to 18.
    EXPECT_EQ(list->ChapterPositions(), (std::vector<int>{0, 9, 18, 19, 20, 21}));
    ShowFromTop(list, 8);
    EXPECT_EQ(CellAt<UILevelCell>(10)->LevelId(), 2001) << "The new chapter's levels appear";
    EXPECT_TRUE(player->CanTap("CellLevel 8/BtnADGo")) << "100 coins fall a little short of its 110";

    // Checks that the rebuild cleared the remembered fold and not just the view: with a stale fold
    // this tap would unfold.
    ShowFromTop(list, 0);
    player->Tap("CellChapter 0/UnlockedCell");
    player->Wait(0.5);
    EXPECT_TRUE(list->IsFolded(1)) << "The tap after the rebuild folds, and does not unfold";
    EXPECT_EQ(list->ChapterPositions(), (std::vector<int>{0, 1, 10, 11, 12, 13}));
}

TEST_F(ChapterList, AChapterSlightlyShortOfCoinsIsUnlockedByVideo) {
    constexpr std::int64_t kPrice = 400;
    // The limit at player level 3 is 100 + 80 x 3.
    constexpr std::int64_t kLimit = 340;
    // The video is offered while the missing coins are within the limit, the limit included: 390
    // coins lack 10, 60 lack exactly 340, and 59 lack 341, which is one too many.
    const struct {
        std::int64_t coins;
        bool byVideo;
    } cases[] = {{kPrice - 10, true}, {kPrice - kLimit, true}, {kPrice - kLimit - 1, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.coins);
        Start(SaveWith(1008, test.coins, true));
        ASSERT_EQ(LevelHelper::GetAdCoinLimit(), kLimit);
        const Ref<UISelectChapter> list = Open();
        // Chapter 2 is still locked and its card stands at 9, right after the 8 levels of chapter
        // 1.
        ShowFromTop(list, 8);
        EXPECT_EQ(player->IsShown("CellChapter 1/BtnChapterAdUnlock"), test.byVideo);
        EXPECT_EQ(player->IsShown("CellChapter 1/BtnChapterUnlock"), !test.byVideo);
        if (!test.byVideo) {
            // Too far short, the ordinary button stays on show, but a tap only brings up the
            // message and changes neither coins nor chapter.
            player->Tap("CellChapter 1/BtnChapterUnlock");
            EXPECT_TRUE(player->Sees("金币不足"));
            EXPECT_EQ(GetData<DataLevel>()->ChapterId, 1);
            EXPECT_EQ(GetData<DataPlayer>()->Coins, test.coins);
            continue;
        }
        player->Tap("CellChapter 1/BtnChapterAdUnlock");
        // A skipped video must cost nothing and unlock nothing. Once its tip is closed, the same
        // button has to work again.
        SkipVideo(*player);
        EXPECT_EQ(GetData<DataLevel>()->ChapterId, 1);
        EXPECT_EQ(GetData<DataPlayer>()->Coins, test.coins);
        player->TapWhenReady("BtnFailedAdTipClosed");
        player->TapWhenReady("CellChapter 1/BtnChapterAdUnlock");
        WatchVideo(*player);
        player->Wait(0.5);
        // The video covers only what is missing: the player's own coins, 390 or 60, are all spent.
        EXPECT_EQ(GetData<DataPlayer>()->Coins, 0);
        EXPECT_EQ(GetData<DataLevel>()->LevelId, 2001);
        EXPECT_EQ(list->ChapterPositions(), (std::vector<int>{0, 9, 18, 19, 20, 21}));
    }
}

TEST_F(ChapterList, OpenedForALevelItScrollsThereAndPointsAtItsButton) {
    for (const int level : {1001, 1003}) {
        SCOPED_TRACE(level);
        Start(SaveWith(2004, 300));
        UISelectChapter::OpenAt(level);
        player->WaitFor("UISelectChapter/BtnClose");
        const Ref<UISelectChapter> list = UITools::GetWindow<UISelectChapter>();
        // Chapter 1's card is at 0, so level 1001 is at 1 and level 1003 at 3; the target is one
        // further, 2 and 4.
        const int target = level % 1000 + 1;
        EXPECT_EQ(list->TargetPosition(), target);
        player->Wait(0.5);
        const Ref<RecyclingList> scroller = list->Scroller();
        // The list puts the cell three before the target at the top, but never goes above the
        // first: target 4 gives cell 1, and target 2 gives -1, which becomes 0.
        EXPECT_FLOAT_EQ(scroller->Offset(kAxisY), scroller->OffsetOfCell(std::max(target - 3, 0)));
        ASSERT_TRUE(player->IsShown("UISelectChapter/Hand"));
        const Ref<UILevelCell> cell = CellAt<UILevelCell>(target - 1);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->LevelId(), level);
        EXPECT_NEAR(player->Find("UISelectChapter/Hand")->Position().x, cell->GetBtnPosition().x, 0.01);
        EXPECT_NEAR(player->Find("UISelectChapter/Hand")->Position().y, cell->GetBtnPosition().y, 0.01);

        player->DragBy("UISelectChapter/ChapterScroller", Vec2(0, 200));
        EXPECT_FALSE(player->IsShown("UISelectChapter/Hand")) << "The player's own scroll ends the pointing";
    }
}

}  // namespace
}  // namespace tide
