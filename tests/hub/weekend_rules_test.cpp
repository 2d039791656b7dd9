/*
 * Checks the weekend event's record and its sale sum directly, on small tables of their own and
 * without playing a level. SetEvent fills the tables and FetchEvent brings in the remote text;
 * until both are there the record has no current row and ignores finished levels. Tests therefore
 * start the rules first, and fetch only when they need a running event.
 */
#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/object_tables.h"
#include "data/save/data_manager.h"
#include "hub/weekend/data_universal_activity.h"
#include "hub/weekend/ui_universal_activity.h"
#include "platform/preferences.h"
#include "publisher/remote/remote_config_manager.h"
#include "standin/stand_in.h"
#include "support/framework.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using testing::ElementsAreArray;

// Objects 11 and 12 are in group 1, which the event collects; 21 is in group 2 and does not count.
// The four thresholds are 10, 20, 40 and 80.
void SetEvent() {
    SetRows<CfgObject>("Id,Group,Price\n11,1,7\n12,1,8\n21,2,10");
    SetRows<CfgWeekendactivity>("Id,TargetObject,ObjectNum,Level,SaleTime\n1,1,10;20;40;80,1006;1007,80");
}

DataUniversalActivity& Weekend() {
    return *GetData<DataUniversalActivity>();
}

const CfgWeekendactivityTable& Row() {
    return CfgWeekendactivity::Get(1);
}

void FetchEvent() {
    // The last line of the first text is the name of the second, so both are set before the
    // refresh asks for them. The frames after it let the answers arrive.
    StandIn::SetRemoteText("UniversalActivity", "2020:1:1:0:0:0;2099:1:1:0:0:0\ndetail");
    StandIn::SetRemoteText("detail", "1\nwesk\na\nb\nc\nd\n1_1001_5;1_1004_1;6_202_1;6_102_1;\n2;1");
    RemoteConfigManager::Instance()->RefreshUniversalInfo();
    StepFrames(10);
}

TEST(WeekendRulesTest, ALineBecomesClaimableOnceItsThresholdIsReachedAndAClaimedOneStaysClaimed) {
    StartRules(SetEvent);
    FetchEvent();
    struct Case {
        int collected;
        std::vector<int> before;
        std::vector<int> after;
        bool allDone;
    };
    // With 30 shells the thresholds 10 and 20 are reached: state 0 becomes 1, while a claimed 2 is
    // left as it is. At 80 the flag turns true although prizes are still unclaimed, so it tells of
    // reaching, not of claiming.
    const Case cases[] = {
        {9, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {30, {0, 0, 0, 0}, {1, 1, 0, 0}, false},
        {30, {2, 0, 0, 0}, {2, 1, 0, 0}, false},
        {80, {2, 1, 0, 0}, {2, 1, 1, 1}, true},
        // A record from before any event has no lines yet.
        {20, {}, {1, 1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collected);
        Weekend().collectedNum = c.collected;
        Weekend().rewardState = c.before;
        // The record is shared by all cases, so the flag set by one must not leak into the next.
        Weekend().isFinishAllTask = false;
        Weekend().UnlockReachedRewards(Row());
        EXPECT_THAT(Weekend().rewardState, ElementsAreArray(c.after));
        EXPECT_EQ(Weekend().isFinishAllTask, c.allDone);
    }
}

TEST(WeekendRulesTest, WithoutTheEventsTextNoEntryIsLeftAndNothingPopsUp) {
    StartRules([] {
        SetEvent();
        // Saved during an earlier event, whose text has not come back.
        Preferences::SetString("STORAGE_DATA_UniversalActivity", R"({"remainActivityTimes":[0,0]})");
    });
    // Index 0 asks for a free entry, index 1 for one by video.
    EXPECT_FALSE(Weekend().HasEntryLeft(0));
    EXPECT_FALSE(Weekend().HasEntryLeft(1));
    Weekend().PopUpUniversalWindow();
    Weekend().FinishActivity(1006, {11});
    EXPECT_EQ(Weekend().collectedNum, 0);
    EXPECT_EQ(Weekend().TakeCurrentRow(), nullptr);

    FetchEvent();
    EXPECT_TRUE(Weekend().HasEntryLeft(0));
    EXPECT_EQ(Weekend().TakeCurrentRow(), &Row());
    // Two shells count, then the group 2 object adds none, and these two levels use up the free
    // entries. The third level takes the video entry and adds one shell, which makes 3.
    Weekend().FinishActivity(1006, {11, 11});
    Weekend().FinishActivity(1007, {21});
    EXPECT_FALSE(Weekend().HasEntryLeft(0));
    EXPECT_TRUE(Weekend().HasEntryLeft(1));
    Weekend().FinishActivity(1006, {12});
    EXPECT_FALSE(Weekend().HasEntryLeft(1));
    EXPECT_EQ(Weekend().collectedNum, 3);
}

TEST(WeekendRulesTest, TheSaleWouldPayItsShareOfThePricesRounded) {
    StartRules(SetEvent);
    EXPECT_EQ(UIUniversalActivity::GetSaleCoin(Row(), {}), 0);
    // 80% of 7 + 8 + 8 = 18.4; of 7 + 8 + 10 = 20.
    EXPECT_EQ(UIUniversalActivity::GetSaleCoin(Row(), {11, 12, 12}), 18);
    EXPECT_EQ(UIUniversalActivity::GetSaleCoin(Row(), {11, 12, 21}), 20);
    // 7 + 7 + 8 + 10 + 10 = 42, and 80% of it is 33.6, which rounds up to 34; the 18.4 above
    // rounds down.
    EXPECT_EQ(UIUniversalActivity::GetSaleCoin(Row(), {11, 11, 12, 21, 21}), 34);
}

}  // namespace
}  // namespace tide
