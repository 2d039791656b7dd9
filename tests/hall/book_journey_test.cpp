/*
 * Plays the collection book through its windows: a save is prepared, the player taps from the home
 * screen into the book, and the tests compare what is shown with the live record behind it. Finds
 * pass through two separate states, being shown on a page, which clears the new marks, and giving
 * up their points, which raises the book's level and pays coins. The waits after a tap or an
 * awaited window give the interface time to settle before the next step.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "framework/time/time_util.h"
#include "hall/collection/data_collection.h"
#include "hall/collection/ui_collection.h"
#include "level/battle_event.h"
#include "level/chapters/ui_select_chapter.h"
#include "market/shop/data_seatool_shop.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/target.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// Finds of the first two chapters, of which those in `waiting` still hold their points.
std::function<void()> Save(int level, std::string book) {
    // Returns the preparation instead of running it, so the player can carry it out at its own
    // start. The general save comes first, because the two records written after it replace what
    // it may have stored under those keys.
    return [=] {
        SaveAtLevel(level)();
        Preferences::SetString(
            "STORAGE_DATA_PLAYER",
            fmt::format(R"({{"Coins":500,"Exp":800,"FunctionUnlockRecord":{}}})", EveryFeatureAnnounced()));
        Preferences::SetString("STORAGE_DATA_COLLECTION", book);
    };
}

// Five finds, of which 100810 and 100901 have neither been shown nor given their points. Together
// they are worth 10, which with the 10 already held exactly completes level 1.
const std::string kBook = R"({"collectionLevel":1,"currentCollectionEP":10,)"
                          R"("collectionItems":[100801,100802,100803,100810,100901],)"
                          R"("showedCollectionItems":[100801,100802,100803],)"
                          R"("collectionItemsWithoutEp":[100810,100901]})";

// Fetches the record anew at each call, so a check reads the current state and not a copy from
// before a tap.
Ref<DataCollection> Book() {
    return GetData<DataCollection>();
}

// The chapter page must be open, since the node found is used without a check.
Ref<UICollectionChapterInfo> Page(Player& player) {
    return Require<UICollectionChapterInfo>(*player.Find("SecondClass"));
}

void OpenBook(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/CollectButton");
    player.WaitFor("ChapterCard1");
    player.Wait(0.5);
}

// `card` is the place on the visible page of the list, which equals the chapter's number only on
// the first page.
void OpenChapter(Player& player, int card) {
    player.Tap(fmt::format("ChapterCard{}", card));
    player.WaitFor("PageTitle");
    player.Wait(0.5);
}

TEST(BookJourney, APickedFindIsListedWithItsPageAndDescription) {
    Player player({.prepareSave = Save(3003, R"({"collectionLevel":1})")});
    AwaitHome(player);
    // An empty book shows no dot, so the marks checked further down come from the find announced
    // next.
    EXPECT_FALSE(player.IsShown("UIHome/RedCollection"));
    // What the level announces when a pick-up of a find ends.
    SendMessage(BattleEvent::Action2BattlePickupOver{.BattleResult = BattleResult::Success, .groupID = 100802});
    SendMessage(BattleEvent::Action2BattlePickupOver{.BattleResult = BattleResult::Failed, .groupID = 100803});
    OpenBook(player);
    EXPECT_TRUE(player.IsShown("TopRed"));
    EXPECT_TRUE(player.IsShown("CardNew1"));
    EXPECT_EQ(player.TextOf("CardProgress1"), fmt::format("1 / {}", Book()->GetCollectionInChapter(1).size()));

    OpenChapter(player, 1);
    EXPECT_EQ(player.TextOf("PageTitle"), "贝壳滩");
    EXPECT_EQ(player.TextOf("EntryName2"), "彩霞扇贝");
    // An entry that is not collected shows a sketch, and here it proves that the failed battle
    // left no find.
    EXPECT_TRUE(player.IsShown("EntrySketch3")) << "a failed game's find is not collected";
    player.Tap("Entry2");
    player.WaitFor("InfoText");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("InfoName"), "彩霞扇贝");
    EXPECT_EQ(player.TextOf("InfoText"), "壳上的颜色是从晚霞里借来的。");
    EXPECT_FALSE(player.IsShown("InfoGo"));
    player.Tap("InfoClose");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("InfoText"));

    player.Tap("PageBack");
    player.WaitFor("ChapterCard1");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("CardNew1")) << "the page has shown the find";
}

TEST(BookJourney, PointsRaiseTheLevelTheCongratulationPaysAndTheDotsClear) {
    Player player({.prepareSave = Save(3003, kBook)});
    OpenBook(player);
    EXPECT_TRUE(player.IsShown("TopRed"));
    EXPECT_EQ(player.TextOf("TopPoints"), "10/20");

    player.Tap("BtnCollectPoints");
    player.WaitFor("PointsTotal");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("PointsTotal"), "10");
    // Read before the collection, because the coins are added when the points are taken and not
    // when the congratulation is claimed.
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    player.Tap("PointsCollect");
    player.WaitFor("CollectCongratulation/CongratsPanel", 10);
    player.Wait(0.6);
    EXPECT_EQ(Book()->collectionLevel, 2);
    // 10 held and 10 collected make 20, just what level 1 asks, so nothing is carried into level
    // 2.
    EXPECT_EQ(Book()->currentCollectionEP, 0);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 100) << "the level's coins are paid at once";
    EXPECT_EQ(player.TextOf("CongratsReward1/Info"), "金币+100");
    EXPECT_FALSE(player.IsShown("PointsTotal"));
    EXPECT_FALSE(player.IsShown("TopRed"));
    EXPECT_EQ(player.TextOf("TopTitle"), "拾贝少年");

    player.Tap("CongratsClaim");
    player.Wait(1.5);
    EXPECT_FALSE(player.IsShown("CongratsPanel"));
    EXPECT_EQ(UITools::GetWindow<UICollection>()->WaitingCongratulations(), 0u);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 100) << "the coins fly, but are paid once";

    // With no points left the same button gives a message and opens no tip.
    player.Tap("BtnCollectPoints");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("暂时没有可以领取的积分，去海滩找找新山货吧"));
    EXPECT_FALSE(player.IsShown("PointsTotal"));

    player.Tap("CloseButton");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIHome/RedCollection"));
}

TEST(BookJourney, ThePointsTipClosedAndOpenedAgainReusesItsCells) {
    Player player({.prepareSave = Save(3003, kBook)});
    OpenBook(player);
    player.Tap("BtnCollectPoints");
    player.WaitFor("PointsTotal");
    player.Wait(0.5);
    // Counted before the tip closes. If opening it again added new cells to the old ones, the
    // count below would be higher.
    const std::size_t cells = player.Find("PointsCells")->Children().size();
    player.Tap("PointsClose");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("PointsTotal"));
    EXPECT_EQ(Book()->collectionLevel, 1) << "closing takes nothing";
    player.Tap("BtnCollectPoints");
    player.WaitFor("PointsTotal");
    player.Wait(0.5);
    EXPECT_EQ(player.Find("PointsCells")->Children().size(), cells);
    EXPECT_EQ(player.TextOf("PointsTotal"), "10");
}

TEST(BookJourney, PointsOverTwoLevelsQueueTwoCongratulationsInOrder) {
    // 10 points and 80 waiting: 20 complete level 1, 40 level 2, and 30 are left on level 3.
    Player player({.prepareSave = Save(3003, R"({"collectionLevel":1,"currentCollectionEP":10,)"
                                             R"("collectionItems":[100801,100802,100803,100804,100805,100806,100807,)"
                                             R"(100808,100809,100810,100811,100812,100813],)"
                                             R"("collectionItemsWithoutEp":[100801,100802,100803,100804,100805,100806,)"
                                             R"(100807,100808,100809,100810,100811,100812,100813]})")});
    OpenBook(player);
    player.Tap("BtnCollectPoints");
    player.WaitFor("PointsTotal");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("PointsTotal"), "80");
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    player.Tap("PointsCollect");
    // The second tap follows without a wait, so it falls into the collection that the first one
    // began.
    player.Tap("PointsCollect");
    player.WaitFor("CollectCongratulation/CongratsPanel", 10);
    player.Wait(0.6);
    EXPECT_EQ(Book()->collectionLevel, 3);
    EXPECT_EQ(Book()->currentCollectionEP, 30);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 100 + 300) << "a second tap during the collection takes nothing";
    EXPECT_EQ(player.TextOf("CongratsReward1/Info"), "金币+100");
    // The count includes the congratulation now on screen: one for level 1 and one for level 2.
    // Claiming the first brings up the second.
    EXPECT_EQ(UITools::GetWindow<UICollection>()->WaitingCongratulations(), 2u);

    player.Tap("CongratsClaim");
    player.WaitFor("CollectCongratulation/CongratsPanel");
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("CongratsReward1/Info"), "金币+300");
    player.Tap("CongratsClaim");
    player.Wait(1);
    EXPECT_FALSE(player.IsShown("CongratsPanel"));
    EXPECT_EQ(player.TextOf("TopPoints"), "30/55");
}

TEST(BookJourney, ALevelWithOnlyItsSecondRewardShowsItInBothTips) {
    Player player({.prepareSave = Save(3003, kBook)});
    OpenBook(player);
    // A fixture row: no first reward, three diamonds as the second.
    CfgCollectlevelTable& row = const_cast<CfgCollectlevelTable&>(CfgCollectlevel::Get(1));
    const CfgCollectlevelTable kept = row;
    row.Reward1 = {};
    row.Reward2 = Reward::ParseStr("Res_1004_3");

    player.Tap("BtnLevelInfo");
    player.WaitFor("LevelTipPoints");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("LevelTipPoints"), "10/20");
    EXPECT_FALSE(player.IsShown("LevelReward1"));
    EXPECT_EQ(player.TextOf("LevelReward2/Num"), "x3");
    player.Tap("LevelClose");
    player.Wait(0.3);

    // Opened directly with the altered row, without collecting points. The congratulation moves a
    // lone second reward into its first place, whereas the level tip above keeps it in the second.
    UITools::GetWindow<UICollection>()->OpenCollectionLevelUpRewardTip(row);
    player.WaitFor("CongratsReward1/Info");
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("CongratsReward1/Info"), "钻石+3");
    EXPECT_FALSE(player.IsShown("CongratsReward2"));
    row = kept;
}

TEST(BookJourney, PagesTurnOnIntoTheNextChapterAndBack) {
    Player player({.prepareSave = Save(3003, kBook)});
    OpenBook(player);
    OpenChapter(player, 1);
    EXPECT_FALSE(player.IsShown("PageLeft"));
    // A page holds nine entries, so 100810 is the first on page 2. Once that page is open the mark
    // goes, as the other waiting find, 100901, belongs to chapter 2.
    EXPECT_TRUE(player.IsShown("PageRightNew")) << "a waiting find lies on the next page";

    player.Tap("PageRight");
    player.Wait(1);
    EXPECT_EQ(Page(player)->PageIndex(), 2);
    EXPECT_EQ(player.TextOf("EntryName1"), "白浪虾");
    EXPECT_FALSE(player.IsShown("PageRightNew"));

    const int lastPage = Page(player)->PageMaxIndex();
    // Turns up to the last page and no further, so that the next tap is the one that crosses into
    // chapter 2.
    for (int page = 2; page < lastPage; ++page) {
        player.Tap("PageRight");
        player.Wait(1);
    }
    EXPECT_EQ(Page(player)->PageIndex(), lastPage);
    player.Tap("PageRight");
    player.Wait(1);
    EXPECT_EQ(Page(player)->Chapter()->Id, 2);
    EXPECT_EQ(Page(player)->PageIndex(), 1);
    EXPECT_EQ(player.TextOf("PageTitle"), "椰林湾");

    // Going back from the first page of a chapter lands on the last page of the one before, not on
    // its first.
    player.Tap("PageLeft");
    player.Wait(1);
    EXPECT_EQ(Page(player)->Chapter()->Id, 1);
    EXPECT_EQ(Page(player)->PageIndex(), Page(player)->PageMaxIndex());
}

TEST(BookJourney, ARareEntryCountsTheBeachSearchToolDown) {
    Player player({.prepareSave = [] {
        // Runs when the save is prepared, and the start time is worked out at the same moment, so
        // the 65 seconds count from there.
        Save(3003, kBook)();
        // The magnifier, with 65 of its 600 seconds left.
        Preferences::SetString("STORAGE_DATA_SeatoolShop",
                               fmt::format(R"({{"dic_seaToolItemInfo":{{"1":{{"objectId":1,"startEffectTime":{}}}}}}})",
                                           TimeUtil::GetNowUnixTimeSeconds() - 535));
    }});
    OpenBook(player);
    OpenChapter(player, 1);
    player.Tap("PageRight");
    player.Wait(1);
    player.Tap("Entry8");  // 100817, rare
    player.WaitFor("InfoTool");
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("InfoRare"));
    EXPECT_TRUE(player.IsShown("InfoToolOn"));
    EXPECT_FALSE(player.IsShown("InfoToolOff"));
    const int left = GetData<DataSeatoolShop>()->getRemainEffectiveTimes(ShopItemLogic::SearchBeach);
    // Starting and walking to the entry has used up some of the 65 seconds. The countdown checked
    // next needs the tool to stay active for more than three further seconds.
    ASSERT_GT(left, 10);
    // The panel counts from the time left when it opened, once a second, so it may lag the tool by a second.
    const auto shows = [](int seconds) {
        return testing::AnyOf("寻宝工具生效中，还剩" + UITools::getTimeString(seconds),
                              "寻宝工具生效中，还剩" + UITools::getTimeString(seconds + 1));
    };
    EXPECT_THAT(player.TextOf("InfoToolText"), shows(left));
    player.Wait(3.2);
    const int later = GetData<DataSeatoolShop>()->getRemainEffectiveTimes(ShopItemLogic::SearchBeach);
    EXPECT_LT(later, left);
    EXPECT_THAT(player.TextOf("InfoToolText"), shows(later)) << "the time left is counted down";
    // Two seconds beyond the time left cover the panel's lag and its last tick.
    player.Wait(later + 2);
    EXPECT_EQ(player.TextOf("InfoToolText"), "寻宝工具未生效");
    EXPECT_TRUE(player.IsShown("InfoToolOff"));
    EXPECT_FALSE(player.IsShown("InfoToolOn"));
}

TEST(BookJourney, TheChapterListTurnsThreeCardsAPage) {
    Player player({.prepareSave = Save(3003, kBook)});
    OpenBook(player);
    EXPECT_EQ(player.TextOf("CardNum1"), "地区1");
    EXPECT_FALSE(player.IsShown("ListLeft"));
    EXPECT_TRUE(player.IsShown("ListRight"));
    player.Tap("ListRight");
    player.Wait(1);
    EXPECT_EQ(player.TextOf("CardTitle1"), "蘑菇林");
    // The second page starts at chapter 4, so its second card is chapter 5. That is the last one,
    // and the third card stays hidden.
    EXPECT_EQ(player.TextOf("CardNum2"), "地区5");
    EXPECT_FALSE(player.IsShown("ChapterCard3"));
    EXPECT_TRUE(player.IsShown("ListLeft"));
    EXPECT_FALSE(player.IsShown("ListRight"));
    EXPECT_TRUE(player.IsShown("CardLock1")) << "chapter 4 lies beyond the frontier";
}

TEST(BookJourney, AnUncollectedEntryLeadsToAReachedLevelAndNamesAnUnreachedOne) {
    // The frontier is level 2004: chapter 3 is locked, and within chapter 2 level 2002 has been
    // reached but 2006 has not.
    Player player({.prepareSave = Save(2004, kBook)});
    OpenBook(player);
    player.Tap("ChapterCard3");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("还没走到那一关，先闯过前面的关卡吧")) << "a locked chapter stays shut";
    EXPECT_FALSE(player.IsShown("PageTitle"));

    OpenChapter(player, 2);
    player.Tap("Entry6");  // 100906, in level 2002
    player.WaitFor("InfoGo");
    player.Wait(0.5);
    // The name stays hidden until the find is collected, while the way to it is already told.
    EXPECT_EQ(player.TextOf("InfoName"), "???");
    EXPECT_EQ(player.TextOf("InfoWay"), "去椰林湾第2关找找看");
    player.Tap("InfoClose");
    player.Wait(0.3);

    player.Tap("Entry8");  // 100908, in level 2006
    player.WaitFor("InfoGo");
    player.Wait(0.5);
    player.Tap("InfoGo");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("还没走到那一关，先闯过前面的关卡吧"));
    // A refused jump leaves the book open, so the test can go on from the same page.
    EXPECT_TRUE(UITools::GetWindow<UICollection>());
    player.Tap("InfoClose");
    player.Wait(0.3);

    player.Tap("Entry6");
    player.WaitFor("InfoGo");
    player.Wait(0.5);
    // This level has been reached, so the jump opens the chapter selection and closes the book.
    player.Tap("InfoGo");
    player.WaitFor("UISelectChapter");
    EXPECT_FALSE(UITools::GetWindow<UICollection>());
}

}  // namespace
}  // namespace tide
