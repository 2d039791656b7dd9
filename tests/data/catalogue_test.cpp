/*
 * Walks the rows of the loaded config tables and compares them with their neighbours and with the
 * tables they refer to. The fixture loads the tables before each test, and the tests only read
 * them. Running counters supply the expected ids, so a gap or a swapped row fails just as a wrong
 * value does.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "support/tables.h"

// What the rules take for granted about the catalogue, where the bake's checks of single cells cannot see it.
namespace tide {
namespace {

constexpr int kExhibitSize = 4;
constexpr int kEasterEggSize = 5;
constexpr int kMuseumUnlock = 105;

class Catalogue : public testing::Test {
    void SetUp() override { LoadTables(); }
};

TEST_F(Catalogue, ChaptersAndLevelsFormOneChain) {
    int chapterId = 0;
    int position = 0;
    for (const CfgChapterTable& chapter : CfgChapter::Rows()) {
        // The check is fatal because the level ids below are computed from this number.
        ASSERT_EQ(chapter.Id, ++chapterId);
        EXPECT_TRUE(CfgPlayerlevel::Has(chapter.NeedPlayerLevel));
        if (chapterId > 1) {
            // The first chapter needs no unlocking. For later ones, the amount asked for must
            // agree with the value of the item.
            EXPECT_EQ(CfgItem::Get(chapter.UnlockItem).Value, chapter.UnlockItemNum);
        }
        for (int serial = 1; serial <= chapter.NumLevel; ++serial) {
            // The eighth level of chapter 2 has the id 2 * 1000 + 8 = 2008. Its serial restarts
            // with each chapter, while the position runs on through all of them.
            const CfgLevelTable& level = CfgLevel::Get(chapterId * 1000 + serial);
            EXPECT_EQ(std::tuple(level.Num, level.ChapterId, level.LevelSerial),
                      std::tuple(++position, chapterId, serial));
        }
    }
    EXPECT_GE(position, 40);
    // With ids counted from 1, a gap would make the last one larger than the number of rows. The
    // last level has -1 in place of an amount of experience.
    EXPECT_EQ(CfgPlayerlevel::Rows().back().Id, CfgPlayerlevel::Rows().size());
    EXPECT_EQ(CfgPlayerlevel::Rows().back().LevelUpNeedExp, -1);
}

TEST_F(Catalogue, AllGoodsCanBeSoldAndBargainedOver) {
    std::map<int, std::set<int>> groupsByKind;
    for (const CfgObjectTable& goods : CfgObject::Rows()) {
        // Rows of type 0 are not goods, so the demands below do not apply to them.
        if (goods.GoodsType == 0) continue;
        SCOPED_TRACE(goods.Id);
        groupsByKind[goods.GoodsType].insert(goods.Group);
        // Half of 1 is 0, which would give the goods away.
        EXPECT_GE(std::min(goods.Price, goods.Diamond), 2);
        EXPECT_GT(std::min({goods.Exp, goods.WorkerExp, goods.DiscountBaseElo, goods.DoubleBaseElo}), 0);
        // Size 4 is kept for museum exhibits, which may not appear among the goods.
        EXPECT_TRUE(goods.Size < kExhibitSize || goods.Size == kEasterEggSize) << goods.Size;
        EXPECT_FALSE(goods.Name.empty() || goods.SellIconS.empty() || goods.SellIconM.empty() ||
                     goods.SellIconL.empty());
    }
    EXPECT_EQ(groupsByKind.size(), 5u);
}

TEST_F(Catalogue, EveryExhibitLiesInALevelAndTheFirstOpensTheMuseum) {
    const int museumOpens = CfgUnlock::Get(kMuseumUnlock).UnlockLevel;
    EXPECT_EQ(CfgLevel::Get(museumOpens).ValuableItemId, 1);
    int stand = 0;
    for (const CfgValuableitemTable& exhibit : CfgValuableitem::Rows()) {
        SCOPED_TRACE(++stand);
        EXPECT_EQ(exhibit.Id, stand);
        EXPECT_EQ(exhibit.ExhibitionStandName, stand);
        EXPECT_EQ(CfgObject::Get(exhibit.ObjectId).Size, kExhibitSize);
        const auto levels = CfgLevel::Where(&CfgLevelTable::ValuableItemId, stand);
        // Exactly one level must hold the exhibit. The check is fatal because the next line reads
        // the first result.
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_GE(levels[0]->Id, museumOpens);
    }
}

}  // namespace
}  // namespace tide
