/*
 * Checks the word event's configured rows against what the board can show and what its levels can
 * hold. WordsIn gathers the words of each event level, and the test then holds every line of the
 * board against their union. A row that asks for a word no level lays out would give players a
 * line they can't complete.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/level_helper.h"
#include "hub/words/data_national_activity.h"
#include "hub/words/ui_national_activity.h"
#include "support/rules.h"

// The word event's rows as the board and its levels need them.
namespace tide {
namespace {

/// The words that some visit of the level can lay out, first or later.
std::set<int> WordsIn(const CfgLevelTable& level) {
    // The way goes from scene to spawn, to both of its pools, to the objects in them. Word 0 means
    // that an object carries none, and the set drops repeats.
    std::set<int> words;
    for (const int scene : level.SceneIds) {
        for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, scene)) {
            for (const int pool : {spawn->FirstPool, spawn->EventPool}) {
                for (const CfgEventpoolTable* entry : CfgEventpool::Where(&CfgEventpoolTable::Poolid, pool))
                    if (const int word = CfgObject::Get(entry->Objectid).Word) words.insert(word);
            }
        }
    }
    return words;
}

TEST(WordContent, TheBoardFitsItsSlotsAndEveryWordLiesInOneOfTheEventsLevels) {
    StartRules();
    const CfgActivityTable& event = DataNationalActivity::Row();
    ASSERT_EQ(event.ActivityNum.size(), 2U);
    EXPECT_GT(event.ActivityNum[0], 0);
    // With no levels the loop below would check nothing, so the test stops here.
    ASSERT_FALSE(event.ActivityPara.empty());

    std::set<int> found;
    for (const int levelId : event.ActivityPara) {
        const CfgLevelTable& level = CfgLevel::Get(levelId);
        EXPECT_FALSE(LevelHelper::IsChapterLevel(level)) << levelId;
        EXPECT_GT(level.ChanceTaken, 0) << levelId;
        found.merge(WordsIn(level));
    }
    int ordinary = 0;
    int final = 0;
    std::set<int> orders;
    for (const int lineId : event.Target) {
        const CfgTexttaskTable& line = CfgTexttask::Get(lineId);
        SCOPED_TRACE(lineId);
        // The conditional picks which counter to raise, so each line counts as either final or
        // ordinary.
        ++(line.Isfinal != 0 ? final : ordinary);
        // insert reports false in `second` when the order is already taken.
        EXPECT_TRUE(orders.insert(line.Order).second) << "two lines share a place";
        EXPECT_GE(line.Entry.size(), 1U);
        EXPECT_LE(line.Entry.size(), static_cast<std::size_t>(UINationalActivity::kWordSlots));
        EXPECT_GT(line.Rewards.Num, 0);
        for (const int word : line.Entry) EXPECT_TRUE(found.contains(word)) << "no level lays out word " << word;
    }
    EXPECT_LE(ordinary, UINationalActivity::kLineSlots);
    EXPECT_EQ(final, 1);
}

}  // namespace
}  // namespace tide
