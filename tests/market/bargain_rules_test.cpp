/*
 * Checks the words and the numbers that bargaining takes from the tables, without opening a
 * window. One test swaps in tiny chat tables to pin down which lines a group yields and when it
 * yields none; the other walks the loaded tables and makes sure that goods and chat groups are fit
 * for bargaining.
 */
#include <gmock/gmock.h>

#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "market/debate/ui_debate_trigger.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

constexpr int kConch = 1008014;

// Joins text and role into one string, so a single matcher checks the lines, their order and who
// speaks.
std::vector<std::string> Texts(const std::vector<DebateLine>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const DebateLine& line : lines) texts.push_back(line.text + "/" + std::to_string(line.role));
    return texts;
}

TEST(BargainRulesTest, AScriptRunsFromItsFirstLineToItsLastWithTheOfferFilledIn) {
    StartRules([] {
        // Group 1 runs forwards, group 2 backwards, and group 3 has no dash, which is expected to
        // log one error.
        SetRows<CfgMarketChatManager>("Id,Type,Chatgroup,Paramgroupid\n1,1,11-13,12\n2,1,13-11,12\n3,1,11,12");
        SetRows<CfgMarketChatList>("Id,RoleType,ChatContent\n11,1,你好\n12,2,{0}要{1}份\n13,1,好的");
    });
    const std::string conch = CfgObject::Get(kConch).Name;
    EXPECT_THAT(Texts(DebateScript(1, kConch, 3)), testing::ElementsAre("你好/1", conch + "要3份/2", "好的/1"));
    EXPECT_EQ(DebateOffer(1, kConch, 3), conch + "要3份");
    EXPECT_TRUE(DebateScript(2, kConch, 3).empty()) << "a group whose first line comes after its last says nothing";
    EXPECT_TRUE(DebateScript(99, kConch, 3).empty());
    EXPECT_TRUE(DebateScript(3, kConch, 3).empty());
    EXPECT_EQ(TakeErrors("Chat group 3"), 1);
}

TEST(BargainRulesTest, EverythingOnSaleCanBeBargainedForWithoutGivingItAway) {
    StartRules();
    for (const CfgObjectTable& object : CfgObject::Rows()) {
        // Only what reaches the warehouse can stand on a stall.
        if (object.Size < 1 || object.Size > 3 || object.InBag != 1) continue;
        SCOPED_TRACE(object.Id);
        // Half of a price of 1 is 0.
        EXPECT_GE(object.Price, 2);
        EXPECT_GE(object.Diamond, 2);
        EXPECT_GT(object.DiscountBaseElo, 0);
        EXPECT_GT(object.DoubleBaseElo, 0);
    }
    for (const CfgMarketChatManagerTable& group : CfgMarketChatManager::Rows()) {
        SCOPED_TRACE(group.Id);
        const std::string offer = DebateOffer(group.Id, kConch, 2);
        EXPECT_THAT(offer, testing::HasSubstr(CfgObject::Get(kConch).Name));
        EXPECT_THAT(offer, testing::HasSubstr("2"));
        // A group with an unusable range gives an empty script, so this also catches bad ranges in
        // the table.
        EXPECT_GE(DebateScript(group.Id, kConch, 2).size(), 2u);
    }
}

}  // namespace
}  // namespace tide
