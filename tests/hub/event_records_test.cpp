#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "hub/crab/catch_crab_event.h"
#include "hub/crab/data_catch_crab.h"
#include "hub/weekend/data_universal_activity.h"
#include "hub/words/data_national_activity.h"
#include "publisher/remote/remote_config_manager.h"
#include "standin/stand_in.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Each event has two of the ordinary levels.
constexpr int kCrabLevel = 1002;
constexpr int kWordLevel = 1004;
constexpr int kWeekendLevel = 1006;
/// Counts for the crabs and the weekend, and carries word 1.
constexpr int kPrize = 11;
/// Only carries word 2.
constexpr int kWordFind = 21;
// Word 0 in the table means it carries no word, and its group is not the one the crabs count.
constexpr int kPlainFind = 22;

const TimeSpan kDay = TimeSpan::FromDays(1);

void SetEvents() {
    SetRows<CfgObject>("Id,Group,Word\n11,1,1\n21,2,2\n22,2,0");
    SetRows<CfgActivity>("Id,ActivityNum,Target,TargetNum,ActivityPara\n1,1;2,1,5,1002;1003\n2,1;2,3;7;5,0,1004;1005");
    SetRows<CfgTexttask>("Id,Order,Entry\n3,2,1;2\n5,3,3\n7,1,1;1");
    SetRows<CfgWeekendactivity>("Id,TargetObject,Level\n1,1,1006;1007");
}

class EventRecordsTest : public testing::Test {
protected:
    void SetUp() override { StartRules(SetEvents); }

    // SetEvents is passed again so that the new run has the same tables. A negative time away sets
    // the clock back.
    static void Restart(TimeSpan away = {}) {
        StepFrames();
        RestartRules(away, SetEvents);
    }
    // A whole day changes the date whatever the hour; the seconds stepped afterwards let the
    // running game notice it.
    static void PassMidnight() {
        WallClock::Advance(kDay);
        StepSeconds(2);
    }

    // Looked up on each call, so no reference to a record is held across a restart.
    static DataCatchCrab& Crabs() { return *GetData<DataCatchCrab>(); }
    static DataNationalActivity& Words() { return *GetData<DataNationalActivity>(); }
    static DataUniversalActivity& Weekend() { return *GetData<DataUniversalActivity>(); }

    static void PlayForWords(int levelId, const std::vector<int>& finds) {
        // The words call receives only the finds, so the level has to be set in the runtime data
        // first.
        GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(levelId);
        Words().getCurrentCatchedText(finds);
    }
    // The first text names the second, "detail", and the frames stepped at the end let both
    // arrive. A different start year makes it another event.
    static void FetchWeekend(int startYear = 2020) {
        StandIn::SetRemoteText("UniversalActivity", fmt::format("{}:1:1:0:0:0;2099:1:1:0:0:0\ndetail", startYear));
        StandIn::SetRemoteText("detail", "1\nwesk\na\nb\nc\nd\n1_1001_5;\n1;2");
        RemoteConfigManager::Instance()->RefreshUniversalInfo();
        StepFrames(10);
    }
};

TEST_F(EventRecordsTest, CrabsCountOnlyInTheirLevelsAndTheTargetEndsTheEntries) {
    Crabs().GetCatchedCrab(kWordLevel, {kPrize});
    EXPECT_EQ(Crabs().catchedCrab, 0);
    Crabs().GetCatchedCrab(kCrabLevel, {kPrize, kWordFind, kPrize});
    EXPECT_EQ(Crabs().catchedCrab, 2);
    EXPECT_THAT(Crabs().remainCatchedTimes, ElementsAre(0, 2));
    Crabs().GetCatchedCrab(kCrabLevel, {});
    // The first entry is used before the other two: (1, 2) becomes (0, 2), then (0, 1), even for a
    // run without finds.
    EXPECT_THAT(Crabs().remainCatchedTimes, ElementsAre(0, 1));

    const Heard<CatchCrabEvent::CrabRedPoint> badge;
    PassMidnight();
    EXPECT_THAT(Crabs().remainCatchedTimes, ElementsAre(1, 2));
    Crabs().GetCatchedCrab(kCrabLevel, {kPrize, kPrize, kPrize});
    PassMidnight();
    // 2 + 3 crabs reach the target of 5, so this midnight refills nothing.
    EXPECT_THAT(Crabs().remainCatchedTimes, ElementsAre(0, 0));
    EXPECT_EQ(badge.Count(), 2);
}

TEST_F(EventRecordsTest, AnAcceptedSignUpIsKeptWithNoWindowOpen) {
    StepFrames();
    SendMessage(CatchCrabEvent::SuccessSendPhoneNumber{});
    Restart();
    EXPECT_TRUE(Crabs().isFinishedCatchedCrab);
}

TEST_F(EventRecordsTest, TheWordEventRemembersWhichLevelIsNextAndTheCrabsStartOver) {
    for (const int turn : {0, 1, 0}) {
        EXPECT_EQ(Crabs().GetLevelId(), kCrabLevel + turn);
        EXPECT_EQ(Words().GetLevelId(), kWordLevel + turn);
    }
    Restart();
    EXPECT_EQ(Crabs().GetLevelId(), kCrabLevel);
    // The loop took turns 0, 1, 0, so the second level is next; only the word event saves that.
    EXPECT_EQ(Words().GetLevelId(), kWordLevel + 1);
}

// Plays on day D, then on D-1, then returns to D: nothing is refilled, since D was already played.
// Only D+1 is a later day.
TEST_F(EventRecordsTest, EntriesComeBackOnALaterDayButNotBySettingTheClockBack) {
    const auto playAll = [] {
        FetchWeekend();
        Crabs().refreshLastBuyTime();
        Crabs().GetCatchedCrab(kCrabLevel, {});
        PlayForWords(kWordLevel, {});
        Weekend().FinishActivity(kWeekendLevel, {});
    };
    playAll();
    Restart(-kDay);
    playAll();
    Restart(kDay);
    FetchWeekend();
    EXPECT_THAT(Crabs().remainCatchedTimes, ElementsAre(0, 1));
    EXPECT_THAT(Words().remainActivityTimes, ElementsAre(0, 1));
    // Unlike the other two, the weekend counts entries used, not left: two runs give (1, 1), and a
    // new day gives (0, 0).
    EXPECT_THAT(Weekend().remainActivityTimes, ElementsAre(1, 1));

    Restart(kDay);
    FetchWeekend();
    EXPECT_THAT(Crabs().remainCatchedTimes, ElementsAre(1, 2));
    EXPECT_THAT(Words().remainActivityTimes, ElementsAre(1, 2));
    EXPECT_THAT(Weekend().remainActivityTimes, ElementsAre(0, 0));
}

TEST_F(EventRecordsTest, FoundWordsOutlastASecondRunAndARestart) {
    PlayForWords(kCrabLevel, {kPrize});
    EXPECT_THAT(Words().remainActivityTimes, ElementsAre(1, 2));
    PlayForWords(kWordLevel, {kPrize, kPlainFind, kPrize});
    PlayForWords(kWordLevel + 1, {kWordFind});
    Restart();
    EXPECT_THAT(Words().currentCatchedTextID, ElementsAre(1, 1, 2));
    EXPECT_FALSE(Words().isLineFinished(7));
}

TEST_F(EventRecordsTest, AWordIsFoundInEveryLineOfABoardThatKeepsItsOrder) {
    Words().catchText(1);
    Words().catchText(2);
    Restart();
    EXPECT_THAT(Words().collectedText, ElementsAre(Key(7), Key(3), Key(5)));
    EXPECT_TRUE(Words().isLineFinished(7) && Words().isLineFinished(3));
    EXPECT_FALSE(Words().isFinished());
    Words().catchText(3);
    EXPECT_TRUE(Words().isFinished());
}

TEST_F(EventRecordsTest, TheWeekendCountsOnceItsTextIsThereAndStartsOverWithALaterOne) {
    Weekend().FinishActivity(kWeekendLevel, {kPrize});
    EXPECT_THAT(Weekend().remainActivityTimes, IsEmpty());
    FetchWeekend();
    Weekend().FinishActivity(kCrabLevel, {kPrize});
    EXPECT_EQ(Weekend().collectedNum, 0);
    for (const int next : {1, 0, 1, 0, 1}) {
        Weekend().FinishActivity(kWeekendLevel, {kPrize, kWordFind, kPrize});
        EXPECT_EQ(Weekend().levelIndex, next);
    }
    Weekend().rewardState.at(0) = DataUniversalActivity::kClaimed;

    Restart();
    FetchWeekend();
    // Five runs with two prizes each make 10; the finds still count after the entries stop at (1,
    // 2).
    EXPECT_EQ(Weekend().collectedNum, 10);
    EXPECT_THAT(Weekend().remainActivityTimes, ElementsAre(1, 2));
    EXPECT_THAT(Weekend().rewardState, ElementsAre(2, 0, 0, 0));

    FetchWeekend(2021);
    EXPECT_EQ(Weekend().collectedNum, 0);
    EXPECT_EQ(Weekend().levelIndex, 0);
    EXPECT_THAT(Weekend().remainActivityTimes, ElementsAre(0, 0));
    EXPECT_THAT(Weekend().rewardState, ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace tide
