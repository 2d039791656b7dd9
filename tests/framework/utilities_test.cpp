/*
 * Checks the small helpers by plain values: timers, time stamps, texts, stored enums, bit masks,
 * pooled lists and the register of declared classes. The declarations below serve the enum and
 * register tests.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/fields.h"
#include "framework/pools/object_pool.h"
#include "framework/throws.h"
#include "framework/time/time_util.h"
#include "framework/time/timer.h"
#include "framework/util/assembly_utility.h"
#include "framework/util/bit_mask.h"
#include "framework/util/game_utility.h"
#include "framework/util/string_extensions.h"
#include "support/log_watch.h"

namespace tide {
namespace {

enum class Tide { Low, High };
TIDE_ENUM(Tide, "Low High");

struct Page : Object {};
struct Marker {};
struct MarkedPage : Page {};
struct PlainPage : Page {};
// Carries the marker without being a Page, which the strict search must refuse.
struct MarkedStranger : Object {};
TIDE_REGISTER(AssemblyUtility::Declare<MarkedPage, Page>("Sample", Marker{}));
TIDE_REGISTER(AssemblyUtility::Declare<PlainPage, Page>("Sample"));
TIDE_REGISTER(AssemblyUtility::Declare<MarkedStranger>("Sample", Marker{}));

/// "x" for each of eight updates that triggers.
std::string Triggers(Timer& timer, float step) {
    std::string triggers;
    for (int i = 0; i < 8; ++i) triggers += timer.Update(step) ? 'x' : '.';
    return triggers;
}

// A surplus is not carried over: steps of 0.75 against an interval of 1 trigger at every second
// update, where keeping the extra 0.5 would also trigger at the third. A float as third argument
// limits the time, a std::int64_t the number of triggers. With a limit of 1.25 the trigger at 2
// seconds still comes, and is the last.
TEST(TimerTest, EachKindTriggersWhenItShouldAlsoAfterAReset) {
    struct Case {
        Timer timer;
        float step;
        const char* triggers;
        bool isOver;
    } cases[] = {
        {Timer::CreateOnceTimer(0.5f), 0.3f, ".x......", true},
        {Timer::CreatePepeatTimer(1, 1.5f), 0.5f, "...x..x.", false},
        {Timer::CreatePepeatTimer(0, 1), 0.75f, ".x.x.x.x", false},
        {Timer::CreatePepeatTimer(0, 1, 1.25f), 0.5f, ".x.x....", true},
        {Timer::CreatePepeatTimer(0, 1, std::int64_t{3}), 0.5f, ".x.x.x..", true},
        {Timer::CreateDurationTimer(0, 1), 0.25f, "xxxx....", true},
        {Timer::CreateForeverTimer(1), 0.25f, "...xxxxx", false},
    };
    for (auto& [timer, step, triggers, isOver] : cases) {
        EXPECT_EQ(Triggers(timer, step), triggers);
        EXPECT_EQ(timer.IsOver, isOver) << triggers;
        // Most of these timers have run on or ended by now, so the same pattern again proves that
        // Reset clears all progress.
        timer.Reset();
        EXPECT_EQ(Triggers(timer, step), triggers);
    }
}

TEST(TimerTest, StandsStillWhilePaused) {
    Timer timer = Timer::CreateOnceTimer(3);
    timer.Update(1);
    timer.Pause();
    EXPECT_EQ(Triggers(timer, 1), "........");
    EXPECT_EQ(timer.Remaining(), 2);
    timer.Resume();
    EXPECT_EQ(Triggers(timer, 1), ".x......");
}

TEST(TimeUtilTest, StampsCountLocalSeconds) {
    EXPECT_EQ(TimeUtil::GetUnixTimeSeconds(TimeUtil::UnixTimeBase().AddSeconds(59.9)), 59);
    // A date too early for an int is clamped to the lowest value.
    EXPECT_EQ(TimeUtil::GetUnixTimeSeconds(DateTime::Min()), std::numeric_limits<int>::min());
    EXPECT_EQ(TimeUtil::GetFormattedLeftTime(3725), "62:05");
    EXPECT_EQ(TimeUtil::GetFormattedLeftTimeHMS(3725), "01:02:05");

    // Five o'clock on the second day is 24 + 5 = 29 hours after the base. A stamp one second
    // earlier counts as crossed, the same second does not.
    TimeUtil::SetLastRefreshTime(DateTime(1970, 1, 2, 5));
    EXPECT_TRUE(TimeUtil::IsCrossDaysBytimeSeconds(29 * 3600 - 1));
    EXPECT_FALSE(TimeUtil::IsCrossDaysBytimeSeconds(29 * 3600));
}

TEST(UtilityTest, Texts) {
    EXPECT_EQ(RemoveFirstChar("潮汐a") + RemoveLastChar("a潮汐") + RemoveLastChar(""), "汐aa潮");
    EXPECT_EQ(GameUtility::GetSimpleText("1 < <b>2</b>&nbsp;>"), "1 < 2>");
    std::vector<int> flags;
    int count = 0;
    EXPECT_TRUE(GameUtility::IsHtmlText("潮<b>汐</b>", flags, count));
    // Pairs of start and length, in characters and not bytes: the tags start at 1 and 5 and are 3
    // and 4 long, 7 in all.
    EXPECT_THAT(flags, testing::ElementsAre(1, 3, 5, 4));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(GameUtility::Substring("a/b/c", "/", false, false), "c");
    EXPECT_EQ(GameUtility::Substring("a/b/c", "/", true, true), "/b/c");
}

TEST(UtilityTest, EnumsAreStoredByName) {
    EXPECT_EQ(GameUtility::PlayerGetEnum("tide", Tide::High), Tide::High);
    GameUtility::PlayerSetEnum("tide", Tide::High);
    EXPECT_EQ(Preferences::GetString("tide"), "High");
    EXPECT_EQ(GameUtility::PlayerGetEnum("tide", Tide::Low), Tide::High);
}

TEST(UtilityTest, BitsAndBytesStayInRange) {
    BitMask64 mask;
    mask.Open(63);
    mask.Inverse();
    EXPECT_EQ(static_cast<std::int64_t>(mask), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(BitMask32().Open(32), std::out_of_range);
    EXPECT_EQ(GameUtility::BytesToStruct<int>("x" + GameUtility::StructToBytes(77), 1), 77);
    // From offset 1 only three of the four bytes are left, too few for an int.
    EXPECT_THROW(GameUtility::BytesToStruct<int>("four", 1), std::out_of_range);
}

TEST(UtilityTest, PooledListsComeBackEmpty) {
    std::vector<int>& list = ListPool<int>::Get();
    list.push_back(1);
    ListPool<int>::Release(list);
    EXPECT_EQ(&ListPool<int>::Get(), &list);
    EXPECT_TRUE(list.empty());
    // The list is on loan again since the Get above, so only the second of these releases is an
    // error.
    ListPool<int>::Release(list);
    ListPool<int>::Release(list);
    EXPECT_EQ(TakeErrors("already released to pool"), 1);
}

TEST(UtilityTest, DeclaredClassesAreFoundByParentAndMarker) {
    using namespace AssemblyUtility;
    EXPECT_EQ(GetAssignableTypes("Sample", typeid(Page)).size(), 2);
    // The false makes the search skip the marked class that is no Page; by default it throws, as
    // below.
    const Types pages = GetAssignableAttributeTypes("Sample", typeid(Page), typeid(Marker), false);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(dynamic_cast<MarkedPage*>(pages[0]->create().get()));
    EXPECT_THROW_TEXT(GetAssignableAttributeTypes("Sample", typeid(Page), typeid(Marker)),
                      "class MarkedStranger must inherit from Page.");
}

}  // namespace
}  // namespace tide
