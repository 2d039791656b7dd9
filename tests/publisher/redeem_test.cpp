#include <gmock/gmock.h>

#include "data/config/text_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "framework/module/orvex_engine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "publisher/redeem/activity_manager.h"
#include "publisher/redeem/ex_change_manager.h"
#include "publisher/web/marlow_web_service_util.h"
#include "standin/stand_in.h"
#include "support/framework.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;
using Rewards = std::vector<Reward>;

/// What the caller is told; nothing when it is not called.
std::optional<Rewards> Redeem(const std::string& code,
                              decltype(ExChangeManager::Redeem) redeem = ExChangeManager::Redeem) {
    // The callback owns a share of the result, so an answer that comes after the four frames still
    // writes to live memory.
    const auto told = std::make_shared<std::optional<Rewards>>();
    redeem(code, [told](const Rewards& rewards) { *told = rewards; });
    StepFrames(4);
    return *told;
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

TEST(GiftCode, PaysOnceForGoodAndIsNeverWrittenDown) {
    StartRules();
    std::string logged;
    const LogListener listener([&](LogLevel, std::string_view line) { logged += line; });
    const std::int64_t before = Coins();
    EXPECT_EQ(Redeem("HELLO"), (Rewards{{ItemType::Res, ItemId::COIN, 500}, {ItemType::Res, ItemId::DIAMOND, 10}}));
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_THAT(logged, HasSubstr("OnRedemptionConfirmSuc"));
    EXPECT_THAT(logged, Not(HasSubstr("tools")));

    RestartRules();
    // After the restart even the lower-case spelling is refused, so the used code is remembered
    // across sessions and without regard to case.
    for (const char* refused : {"HELLO", "hello", ""}) EXPECT_FALSE(Redeem(refused)) << refused;
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_THAT(logged, HasSubstr("OnRedemptionInquireError-- code : 10902"));
    EXPECT_THAT(logged + Files::Read(Files::SaveFolder() / StandIn::kAnalyticsFile).value(), Not(HasSubstr("HELLO")));
}

TEST(GiftCode, ARewardThatCannotBeReadIsLeftOutAndTheOthersAreGranted) {
    StartRules();
    // Of the four entries only the last can be read: "coins" is no item number, "1.5" is no whole
    // type and 7 is no object. The grant is therefore 8 coins, not 5 + 6 + 8.
    StandIn::SetGiftCode(
        "ODD", R"({"tools": [{"name": "1", "key": "coins", "count": 5}, {"name": "1.5", "key": "1001", "count": 6},
                                              7, {"name": "1", "key": "1001", "count": 8}]})");
    StandIn::SetGiftCode("EMPTY", R"({"tools": []})");
    StandIn::SetGiftCode("NOTHING", "{}");
    const std::int64_t before = Coins();
    EXPECT_EQ(Redeem("ODD"), (Rewards{{ItemType::Res, ItemId::COIN, 8}}));
    // An empty list still calls back, with no rewards, whereas a reply without "tools" does not
    // call back at all.
    EXPECT_EQ(Redeem("EMPTY"), Rewards{});
    EXPECT_FALSE(Redeem("NOTHING"));
    EXPECT_EQ(Coins(), before + 8);
}

TEST(GiftCode, AServiceThatLetsThePlayerDownLeavesTheCodeGood) {
    StartRules();
    // None must come last: the same code is tried under both faults first, so its final success
    // proves that neither failure used it up.
    for (const StandIn::Fault fault : {StandIn::Fault::Fail, StandIn::Fault::Nonsense, StandIn::Fault::None}) {
        StandIn::SetFault(StandIn::Service::GiftCode, fault);
        EXPECT_EQ(Redeem("HELLO").has_value(), fault == StandIn::Fault::None);
    }
}

TEST(GiftCode, OneOfTheGamesOwnIsGoodOnceOnItsChannel) {
    // The player's channel is wesk. Code A therefore pays by its second row, Res_1001_2, which is
    // 2 coins, and B is refused because its only row is for tap.
    StartRules([] {
        SetRows<CfgBrelqcode>(
            "Id,GiftCode,Channel,Reward1\n1,A,tap,Res_1001_1\n2,A,wesk,Res_1001_2\n3,B,tap,Res_1001_3");
    });
    const std::int64_t before = Coins();
    EXPECT_EQ(Redeem("A", ExChangeManager::RedeemLocal), (Rewards{{ItemType::Res, ItemId::COIN, 2}}));
    EXPECT_FALSE(Redeem("A", ExChangeManager::RedeemLocal));
    EXPECT_FALSE(Redeem("B", ExChangeManager::RedeemLocal));
    EXPECT_EQ(Coins(), before + 2);
}

class ActivitySwitch : public testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(ActivitySwitch, StaysOnUnlessTheServiceTurnsItOff) {
    StartRules();
    Http::AnswerLocally(MarlowWebServiceUtil::GetDomain(), [](const HttpRequest&) {
        return HttpResponse{200, GetParam().first};
    });
    const Ref<ActivityManager> activity = OrvexEngine::CreateModule<ActivityManager>();
    StepFrames(2);
    EXPECT_EQ(activity->IsRedeemCodeOpen, GetParam().second);
}

// Only an explicit IsOpen of false closes the feature. Null data and a page that is not JSON both
// leave it open. Tests are named by index because the bodies hold characters that a test name may
// not.
INSTANTIATE_TEST_SUITE_P(Answers, ActivitySwitch,
                         testing::Values(std::pair{R"({"data":{"RedeemCode":{"IsOpen":false}}})", false},
                                         std::pair{R"({"code":1,"data":null})", true}, std::pair{"<html>", true}),
                         [](const auto& test) { return std::to_string(test.index); });

}  // namespace
}  // namespace tide
