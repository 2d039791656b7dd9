/*
 * Compares rows of the config tables with each other and with the constants, without starting a
 * game or a hall. The fixture loads the tables before a test; the tests then walk blocks, stalls,
 * levels and book cards in table order, carrying a counter or a set from row to row. That makes
 * row order part of what is checked.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "hall/data_exhibition_hall.h"
#include "market/customers/market_npc.h"
#include "support/tables.h"

// What the hall's rules take for granted about its rows, where the bake's checks of single cells cannot see it.
namespace tide {
namespace {

class HallRows : public testing::Test {
    void SetUp() override { LoadTables(); }
};

TEST_F(HallRows, ANewPlayerCanBuildTheFirstBlockAndStallsAreNumberedInOrder) {
    EXPECT_TRUE(CfgHall::Has(101) && CfgExhibition::Has(1001));
    const CfgMarketblockTable& first = CfgMarketblock::Get(1001);
    EXPECT_EQ(first.NeedPlayerLevel, 1);
    // A new player's coins must cover the first block and the unlock numbers of levels 1002 and
    // 1003 together.
    EXPECT_LE(first.NeedGoldNum + CfgLevel::Get(1002).UnlockItemNum + CfgLevel::Get(1003).UnlockItemNum,
              Constants().InitialCoin);

    // The counters start one below the first expected id, so blocks run 1001, 1002 and on without
    // gaps. Stall numbers carry on from one block to the next.
    int blockId = 1000;
    int stallId = 0;
    int playerLevel = 0;
    for (const CfgMarketblockTable& block : CfgMarketblock::Rows()) {
        EXPECT_EQ(block.Id, ++blockId);
        EXPECT_GT(block.NeedPlayerLevel, playerLevel);
        playerLevel = block.NeedPlayerLevel;
        for (const int stall : block.StallList) {
            EXPECT_EQ(stall, ++stallId);
            EXPECT_TRUE(CfgStallInfo::Has(stall));
        }
    }
    // The loop leaves the highest required level here, which a player must be able to reach.
    EXPECT_TRUE(CfgPlayerlevel::Has(playerLevel));
}

TEST_F(HallRows, EveryStallCanHoldABargainAndEveryCustomerHasWords) {
    const int topLevel = CfgStalllevel::Rows().back().Id;
    EXPECT_LT(topLevel, DataExhibitionHall::kNoStallLevel);
    for (int level = 1; level <= topLevel; ++level) {
        const CfgStalllevelTable& stall = CfgStalllevel::Get(level);
        // The price -1 marks the last level; a lower level must have a positive price.
        EXPECT_TRUE(level == topLevel ? stall.NeedGoldNum == -1 : stall.NeedGoldNum > 0) << level;
        for (const CfgMarketEventTable& event : CfgMarketEvent::Rows()) EXPECT_LE(event.Goodsmaxnum, stall.GoodsNum);
    }
    for (auto type = static_cast<int>(BubbleType::Idle); type <= static_cast<int>(BubbleType::Debate_Failed); ++type)
        EXPECT_TRUE(CfgBubble::First(&CfgBubbleTable::BubbleStatus, type)) << type;
    using enum MarketNPC::ENPCType;
    for (const auto kind : {Picky, Sell, Gem})
        EXPECT_TRUE(CfgMarketChatManager::First(&CfgMarketChatManagerTable::Type, static_cast<int>(kind)));
}

TEST_F(HallRows, TheBookHasOneCardForEachGoodsGroupAndUnlocksEveryTool) {
    constexpr int kCardsOnAPage = 9;
    std::set<int> groups;
    for (const CfgObjectTable& goods : CfgObject::Rows()) {
        // The hidden bonus of a level and its easter eggs stay a secret.
        constexpr int kEasterEgg = 9;
        if (goods.GoodsType != 0 && goods.Group != Constants().BonusObject && goods.Type != kEasterEgg)
            groups.insert(goods.Group);
    }
    std::map<std::pair<int, int>, int> cards;
    for (const CfgArchivesTable& entry : CfgArchives::Rows()) {
        SCOPED_TRACE(entry.Id);
        // Erasing gives 1 only while the group still lacks a card, so a second card or one for a
        // secret group stops the test here.
        ASSERT_EQ(groups.erase(entry.ObjectGroup), 1U);
        EXPECT_GT(CfgObject::First(&CfgObjectTable::Group, entry.ObjectGroup)->CollectPoint, 0);
        EXPECT_EQ(CfgLevel::Get(entry.Jumpto).ChapterId, entry.ObjectChapter);
        // Page 3 needs an earlier row on page 2 of the same chapter.
        EXPECT_TRUE(entry.Page == 1 || cards.contains({entry.ObjectChapter, entry.Page - 1}));
        EXPECT_LE((++cards[{entry.ObjectChapter, entry.Page}]), kCardsOnAPage);
    }
    // What is left are groups without a card.
    EXPECT_THAT(groups, testing::IsEmpty());

    const CfgCollectlevelTable& top = CfgCollectlevel::Rows().back();
    EXPECT_EQ(std::max(top.Reward1.ItemId, top.Reward2.ItemId), 0) << "They would never be granted";
    for (const CfgShopitemTable& tool : CfgShopitem::Rows()) EXPECT_LE(tool.Unlock, top.CollectLevel);
}

}  // namespace
}  // namespace tide
