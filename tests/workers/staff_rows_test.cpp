/*
 * Loads the real tables and checks relations between their rows: workers with their fragments,
 * skills and levels, lottery rows with the items they deal, chapters with their goods. The fixture
 * loads the tables before each test, and the tests then walk whole tables, so new rows are covered
 * without a change here. Traces and messages name the row at fault.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/reward.h"
#include "data/config/worker_tables.h"
#include "support/tables.h"
#include "workers/hire/data_hire.h"
#include "workers/worker.h"

// What the staff's rules take for granted about their rows, where the bake's checks of single cells cannot see it.
namespace tide {
namespace {

class StaffRows : public testing::Test {
    void SetUp() override { LoadTables(); }
};

bool Is(const CfgItemTable& item, ItemType kind) {
    return item.ItemType == static_cast<int>(kind);
}

// Raises the given worker's skill through its whole list and leaves SkillLevel one past the end,
// so the caller must not ask it for a skill effect afterwards. A failed ASSERT returns from this
// helper only, and the caller goes on with its other checks.
void ExpectAUsefulPeddler(Worker& peddler) {
    using enum SkillEffectType;
    const CfgWorkerTable& row = peddler.GetWorkerCfg();
    ASSERT_EQ(std::ssize(row.WorkerAttrIdList), static_cast<int>(AttributeType::Count));
    EXPECT_GE(peddler.Energy, Constants().EnergyLowLimit);
    // The cast keeps the fraction that integer division would drop.
    const float leastDraws = static_cast<float>(Constants().EnergyLowLimit) / Constants().CostEnergy;
    for (; peddler.SkillLevel <= std::ssize(row.SkillIdList); ++peddler.SkillLevel) {
        EXPECT_THAT(
            peddler.GetSkillEffect()->EffectType,
            testing::Not(testing::AnyOf(AllStallsSellCoinIncrease, AllStallsSellExpIncrease,
                                        AllStallsSellSpecialGoodsCoinIncrease, AllStallsSellSpecialGoodsExpIncrease)));
        // Even at the lowest energy limit and with the skill's reduction, one draw must remain.
        // With 4 draws, a reduction of 0.75 still passes, since 0.25 * 4 = 1, and 0.8 fails.
        EXPECT_GE((1 - peddler.GetAutoGatherReduceTime()) * leastDraws, 1);
    }
}

TEST_F(StaffRows, EveryWorkerCanBeRecruitedAndRaised) {
    std::set<WorkerType> kinds;
    for (const CfgWorkerTable& row : CfgWorker::Rows()) {
        SCOPED_TRACE(row.Id);
        Worker worker(row.Id);
        worker.Init();
        kinds.insert(worker.GetWorkerType());
        if (worker.GetWorkerType() == WorkerType::Peddler) ExpectAUsefulPeddler(worker);
        const CfgItemTable& fragment = CfgItem::Get(row.RecruitNeed);
        EXPECT_TRUE(Is(fragment, ItemType::WorkerFragment) && fragment.SubType == row.Id);
        // The smaller of the two is above zero only if both are.
        EXPECT_GT(std::min(row.RecruitNeedNum, row.DecomposeNum), 0);
    }
    EXPECT_EQ(kinds.size(), 4U);

    // Relies on the last row holding the highest level. Every level below it needs a positive
    // amount of experience, and -1 marks the top, where levelling ends.
    const int topLevel = CfgWorkerlevel::Rows().back().Id;
    for (int level = 1; level < topLevel; ++level) EXPECT_GT(CfgWorkerlevel::Get(level).LevelUpNeedExp, 0);
    EXPECT_EQ(CfgWorkerlevel::Get(topLevel).LevelUpNeedExp, -1);
}

TEST_F(StaffRows, EveryLotteryRowDealsACardAndEveryWorkerHasOne) {
    std::set<int> dealt;
    int guaranteedWeight = 0;
    for (const CfgLotteryTable& row : CfgLottery::Rows()) {
        // Despite its name, the column ItemType holds the id of an item, whose own row then tells
        // the kind.
        const CfgItemTable& item = CfgItem::Get(row.ItemType);
        EXPECT_TRUE(Is(item, ItemType::Worker) || Is(item, ItemType::WorkerFragment)) << row.Id;
        if (Is(item, ItemType::Worker)) dealt.insert(CfgWorker::Get(item.SubType).Id);
        if (row.LotteryType == static_cast<int>(LotteryPoolType::Cost)) guaranteedWeight += row.FloorsWeights;
    }
    // The set drops duplicates, so equal sizes mean that each worker has at least one card of its
    // own, however many rows deal it.
    EXPECT_EQ(dealt.size(), CfgWorker::Rows().size());
    // Single rows may weigh nothing, but a sum of zero would leave a guaranteed draw nothing to
    // pick.
    EXPECT_GT(guaranteedWeight, 0);
    for (const int guideRow : {1007, 1051})
        EXPECT_TRUE(Is(CfgItem::Get(CfgLottery::Get(guideRow).ItemType), ItemType::WorkerFragment));
    EXPECT_TRUE(Is(CfgItem::Get(CfgLottery::Get(1076).ItemType), ItemType::Worker)) << "The fox event's prize";
}

TEST_F(StaffRows, EveryChapterHasGoodsToGatherAndAnExtraToOffer) {
    for (const CfgChapterTable& chapter : CfgChapter::Rows()) {
        SCOPED_TRACE(chapter.Id);
        // Extras are counted apart and add no weight, so a chapter with extras alone fails, as
        // does one without any rows.
        int weight = 0;
        int extras = 0;
        for (const auto* row : CfgGoodslottery::Where(&CfgGoodslotteryTable::ChapterId, chapter.Id)) {
            EXPECT_GT(CfgObject::Get(row->ObjectId).Price * row->ObjectNum, 0) << row->Id;
            if (row->IsExtraReward == 1) {
                ++extras;
            } else {
                weight += row->Weight;
            }
        }
        EXPECT_GT(weight, 0);
        EXPECT_GT(extras, 0);
    }
}

}  // namespace
}  // namespace tide
