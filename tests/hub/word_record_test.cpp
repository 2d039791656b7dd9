/*
 * Checks the word event's saved record without a level being played: how an older save loads, how
 * levels take turns, and how the board is cleared. SetWords supplies the tables, and EarlierSave
 * adds a stored record on top of them. The tests then work on the one record that Words returns.
 */
#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "hub/words/data_national_activity.h"
#include "platform/preferences.h"
#include "support/framework.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr int kWordLevel = 1004;
/// Carries word 2.
constexpr int kWordFind = 21;

// The second activity row is the one in force, with levels 1004 to 1006. Its targets are 3, 7, 5,
// while by Order the lines run 7, 3, 5; the save stores 5, 3, 7, so a test can tell which order
// was kept.
void SetWords() {
    SetRows<CfgObject>("Id,Group,Word\n21,2,2\n22,2,0");
    SetRows<CfgActivity>(
        "Id,ActivityNum,Target,TargetNum,ActivityPara\n1,1;2,1,5,1002;1003\n2,1;2,3;7;5,0,1004;1005;1006");
    SetRows<CfgTexttask>("Id,Order,Entry\n3,2,1;2\n5,3,3\n7,1,1;1");
}

DataNationalActivity& Words() {
    return *GetData<DataNationalActivity>();
}

/// A save of the board from before the found words were kept with it, whose lines stand in an order of their own.
void EarlierSave() {
    SetWords();
    Preferences::SetString("STORAGE_DATA_NationalActivity",
                           R"({"remainActivityTimes":[1,2],)"
                           R"("collectedText":{"5":[{"id":3,"isOpen":false}],"3":[{"id":1,"isOpen":true},)"
                           R"({"id":2,"isOpen":false}],"7":[{"id":1,"isOpen":true},{"id":1,"isOpen":true}]},)"
                           R"("collectedState":{"5":0,"3":0,"7":1},"collectedPoint":{"5":false,"3":false,"7":true}})");
}

TEST(WordRecord, AnEarlierSaveHasNoWordsWaitingAndKeepsItsLinesInTheirStoredOrder) {
    StartRules(EarlierSave);
    EXPECT_THAT(Words().currentCatchedTextID, IsEmpty());
    EXPECT_THAT(Words().collectedText, ElementsAre(Key(5), Key(3), Key(7)));
    EXPECT_EQ(Words().getLineState(7), DataNationalActivity::kComplete);

    // The present level is set before any finds are handed over, as it would be in play.
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kWordLevel);
    // 21 carries word 2 and 22 none, so the two calls leave 2 waiting twice. Each also uses up an
    // entry: [1,2] goes to [0,2] and then [0,1].
    Words().getCurrentCatchedText({kWordFind, 22});
    Words().getCurrentCatchedText({kWordFind});
    StepFrames();
    // Only the tables are set again. Running EarlierSave here would overwrite the record whose
    // survival is being tested.
    RestartRules({}, SetWords);
    EXPECT_THAT(Words().currentCatchedTextID, ElementsAre(2, 2));
    EXPECT_THAT(Words().collectedText, ElementsAre(Key(5), Key(3), Key(7)));
    EXPECT_THAT(Words().remainActivityTimes, ElementsAre(0, 1));
}

TEST(WordRecord, TheLevelAtAnIndexWrapsAtBothEnds) {
    StartRules(SetWords);
    // Past the end the index falls back to the first level and is not taken modulo 3: 7 gives
    // 1004, where 7 % 3 = 1 would give 1005. Below 0 it goes to the last.
    for (const auto& [index, level] : {std::pair(0, 1004), {2, 1006}, {3, 1004}, {7, 1004}, {-1, 1006}}) {
        EXPECT_EQ(DataNationalActivity::GetCurrentLevelId(index), level) << index;
    }
}

TEST(WordRecord, TheDevelopersClearingEmptiesTheBoardAndItsMarks) {
    StartRules(EarlierSave);
    // Filling the board first ensures that the clearing has finished lines to undo.
    Words().catchTextGMTest(true);
    EXPECT_TRUE(Words().isFinished());
    Words().catchTextGMTest(false);
    EXPECT_FALSE(Words().isLineFinished(7));
    EXPECT_THAT(Words().collectedState, ElementsAre(testing::Pair(5, 0), testing::Pair(3, 0), testing::Pair(7, 0)));
    EXPECT_FALSE(Words().collectedPoint.GetOr(7));
    EXPECT_FALSE(Words().collectedFinal);
}

}  // namespace
}  // namespace tide
