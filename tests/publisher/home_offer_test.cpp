/*
 * Tests when the home offers a video for coins, customers or diamonds. An offer depends on the
 * level, the purse, the goods or diamonds owned, the day's count and a random draw. The fixture
 * fixes all but the draw, and the tests make that certain by setting rates to 1 or 0. They then
 * ask the manager and listen for the event it sends when an offer is won.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/module/orvex_engine.h"
#include "platform/preferences.h"
#include "publisher/offers/ui_home_ad_manager.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

constexpr std::array kRates = {
    "AdCoinReason1rate",           "AdCoinReasonGoodsrate2",      "AdCoinReasonWaitRate",
    "AdCustomerReasoncoinrate",    "AdCustomerReasongoodsrate1",  "AdCustomerReasongoodsrate2",
    "AdDiamondReasonDiamondrate1", "AdDiamondReasonDiamondrate2", "AdDiamondReasonDiamondrate3"};

/// A player with every offer unlocked, who cannot pay for their level.
class HomeOffer : public testing::Test {
protected:
    // Level 1006 lies past the three unlock levels, 1002 to 1004, and a purse of 0 is short of the
    // price, so a test starts with nothing but the rates and the counts in the way. The module is
    // created last, once the tables and data it works with are there.
    void SetUp() override {
        StartRules([] {
            SetConstants(
                "AdCoinUnlockLevelid,1002\nAdCustomerUnlockLevelid,1003\nAdDiamondUnlockLevelid,1004\n"
                "AdCoinReasonGoodsnum2,10\nAdCustomerReasongoodsnum1,15\nAdCustomerReasongoodsnum2,40\n"
                "AdDiamondReasonDiamondnum1,30\nAdDiamondReasonDiamondnum2,90\nAdDiamondReasonDiamondnum3,300\n"
                "AdCoinReasonWaittimes,5\nAdDiamondLimitDailyTimes,2\nAdCustomerLimitDailyTimes,3");
        });
        GetData<DataLevel>()->LevelId = 1006;
        GetData<DataPlayer>()->Coins = 0;
        GetData<DataPlayer>()->Diamond = 0;
        OrvexEngine::CreateModule<UIHomeAdManager>();
    }
    /// That rate, or every one, always wins, and the others never.
    static void MakeCertain(std::string_view certain = {}) {
        // The flag is written as a digit: the chosen rate becomes 1 and the other eight 0. With no
        // name given, all nine become 1.
        for (const char* rate : kRates) SetConstants(fmt::format("{},{:d}", rate, certain.empty() || certain == rate));
    }
    // Asking makes a real draw, so this is not a plain query: a second call may answer differently
    // and can affect the waiting time of the coin offer.
    static bool IsOffered(AdType type) {
        // Must exist before the question is asked, or the event would be missed.
        const Heard<HomeAdShowEvent> shown;
        UIHomeAdManager::Instance()->IsShowAd(type);
        return shown.Count() == 1 && shown.Last().AdType == type;
    }
};

// The cases sit on both sides of each limit set in SetUp, since the limits differ in which side
// they belong to. For customers, 15 goods still use the coin rate and 16 the first goods rate, but
// 40 already use the second. For diamonds, 30 moves up to the second rate and 90 stays there. At
// 300 no rate applies, so "none" matches no key and each draw must fail.
TEST_F(HomeOffer, TheGoodsOrDiamondsOwnedChooseTheRate) {
    const std::tuple<AdType, int, std::string_view> cases[] = {
        {AdType::AddCoin, 9, "AdCoinReasonGoodsrate2"},
        {AdType::AddCoin, 10, "AdCoinReason1rate"},
        {AdType::AddCustomer, 15, "AdCustomerReasoncoinrate"},
        {AdType::AddCustomer, 16, "AdCustomerReasongoodsrate1"},
        {AdType::AddCustomer, 39, "AdCustomerReasongoodsrate1"},
        {AdType::AddCustomer, 40, "AdCustomerReasongoodsrate2"},
        {AdType::AddDiamond, 29, "AdDiamondReasonDiamondrate1"},
        {AdType::AddDiamond, 30, "AdDiamondReasonDiamondrate2"},
        {AdType::AddDiamond, 90, "AdDiamondReasonDiamondrate2"},
        {AdType::AddDiamond, 91, "AdDiamondReasonDiamondrate3"},
        {AdType::AddDiamond, 299, "AdDiamondReasonDiamondrate3"},
        {AdType::AddDiamond, 300, "none"},
    };
    for (const auto& [type, owned, rate] : cases) {
        GetData<DataFishMarket>()->StoreItems[100801] = type == AdType::AddDiamond ? 0 : owned;
        GetData<DataPlayer>()->Diamond = type == AdType::AddDiamond ? owned : 0;
        // Making one rate certain at a time shows which one was used: the offer must appear for
        // the expected rate and for none of the other eight.
        for (const char* certain : kRates) {
            MakeCertain(certain);
            EXPECT_EQ(IsOffered(type), certain == rate) << owned << ' ' << certain;
        }
    }
}

TEST_F(HomeOffer, ARateIsAFraction) {
    SetConstants("AdDiamondReasonDiamondrate1,0.25");
    int wins = 0;
    for (int draw = 0; draw < 1000; ++draw) wins += IsOffered(AdType::AddDiamond);
    // A rate of 0.25 over 1000 draws gives 250 on average with a standard deviation of about 14,
    // so a margin of 50 leaves chance failures rare.
    EXPECT_NEAR(wins, 250, 50);
}

TEST_F(HomeOffer, EachNeedsItsLevelPassedAndAllButDiamondsAShortPurse) {
    MakeCertain();
    for (const auto& [type, level] :
         {std::pair{AdType::AddCoin, 1002}, {AdType::AddCustomer, 1003}, {AdType::AddDiamond, 1004}}) {
        GetData<DataPlayer>()->Coins = 0;
        // Being on the unlock level is not enough. Coins unlock at 1002, so the offer is refused
        // there and made at 1003.
        GetData<DataLevel>()->LevelId = level;
        EXPECT_FALSE(IsOffered(type));
        GetData<DataLevel>()->LevelId = level + 1;
        GetData<DataPlayer>()->Coins = CfgLevel::Get(level + 1).UnlockItemNum - 1;
        EXPECT_TRUE(IsOffered(type));
        // One more coin makes the purse equal to the price. The player can then pay, which ends
        // the coin and customer offers but not the one for diamonds.
        ++GetData<DataPlayer>()->Coins;
        EXPECT_EQ(IsOffered(type), type == AdType::AddDiamond);
    }
    // A level with no row in the table gives no offer and exactly one logged error.
    GetData<DataLevel>()->LevelId = 1999;
    EXPECT_FALSE(IsOffered(AdType::AddCoin));
    EXPECT_EQ(TakeErrors("dataLevel:1999未找到"), 1);
}

TEST_F(HomeOffer, EachHasItsOwnCountWhichEndsWithTheDay) {
    MakeCertain();
    const std::tuple<AdType, const char*, int> cases[] = {{AdType::AddDiamond, "DiamondAdTimesKe", 2},
                                                          {AdType::AddCoin, "CoinAdTimesKe", 2},
                                                          {AdType::AddCustomer, "CustomerAdTimesKe", 3}};
    for (const auto& [type, key, limit] : cases) {
        // Runs once past the limit on purpose. With a limit of 2 the offer is made at counts 0 and
        // 1 and refused at 2, and the third video leaves the stored count at 2.
        for (int video = 0; video <= limit; ++video) {
            EXPECT_EQ(IsOffered(type), video < limit) << key << video;
            HomeAdCounter(type).CountVideo();
        }
        EXPECT_EQ(Preferences::GetInt(key), limit);
    }
    WallClock::Advance(TimeSpan::FromDays(1));
    StepSeconds(1.5);
    for (const auto& [type, key, limit] : cases) {
        EXPECT_TRUE(IsOffered(type)) << key;
        HomeAdCounter(type).CountVideo();
        // A 1 shows that the new day began again from zero and did not carry on from the limit.
        EXPECT_EQ(Preferences::GetInt(key), 1);
    }
}

// The wait is 5 seconds and only its own rate can win. The question asked after 4 seconds loses
// and the wait runs from there, so 4 seconds later there is still no offer. Another 7 make 11
// since the question, enough for two waits, hence two offers, although the day's count was used up
// in between.
TEST_F(HomeOffer, TheCoinsGetAnotherChanceAfterEachWaitWhateverTheCount) {
    MakeCertain("AdCoinReasonWaitRate");
    const Heard<HomeAdShowEvent> shown;
    StepSeconds(4);
    EXPECT_FALSE(IsOffered(AdType::AddCoin));
    StepSeconds(4);
    EXPECT_EQ(shown.Count(), 0);

    while (UIHomeAdManager::HasAddCoinCount()) HomeAdCounter(AdType::AddCoin).CountVideo();
    StepSeconds(7);
    EXPECT_EQ(shown.Count(), 2);
}

}  // namespace
}  // namespace tide
