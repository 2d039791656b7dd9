/*
 * Plays whole bargains at a market stall inside a running game and checks what they move. A
 * prepared save opens the block, a worker is posted to it, and an event brings in a customer,
 * whose mark leads through the talk window to the bargain window, where a tap settles the price.
 * The helpers depend on that order: Talk needs a customer already in debate. Results are read from
 * the game's shared data, namely coins, diamonds, stall goods, the warehouse and the worker's
 * eloquence, mostly against values noted before the tap.
 */
#include <memory>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "hub/tasks/task_event.h"
#include "market/customers/market_manager.h"
#include "market/customers/market_npc.h"
#include "market/debate/ui_debate.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/player.h"
#include "support/videos.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

using Kind = MarketNPC::ENPCType;

constexpr int kConch = 1008014;
constexpr int kPeddler = 1003;
constexpr int kStall = 2;

/// A player of level 6 with coins, block 1001 open and stall 2 stocked with 12 conches.
std::function<void()> Save(std::int64_t coins) {
    return [coins] {
        SaveAtLevel(2003)();
        // Written after SaveAtLevel so that these values stand. Doubled braces come out as single
        // ones in the JSON, and the result of EveryFeatureAnnounced goes in unquoted, so it has to
        // be a JSON value itself.
        Preferences::SetString(
            "STORAGE_DATA_PLAYER",
            fmt::format(R"({{"Coins":{},"Exp":800,"FunctionUnlockRecord":{}}})", coins, EveryFeatureAnnounced()));
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                               R"("allStallItems":{"2":{"ItemId":1008014,"ItemNum":12}}})");
    };
}

// The hall has to be up before its data is used, and the worker is obtained before he is posted.
// Block 1001 is the one Save opens, and posting him there is what lets Peddler find him by stall
// 2.
void ArriveWithAPeddler(Player& player) {
    AwaitHall(player);
    player.Wait(1);
    GetData<DataWorker>()->ObtainWork(kPeddler);
    WorkerManager::Instance()->SendWorkerToBlock(1001, kPeddler, true);
}

Ref<Worker> Peddler() {
    return WorkerManager::Instance()->GetWorkerByStallID(kStall);
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

// A stall without goods has no item to read and counts as 0, so a sold-out stall compares like any
// other number.
int StallGoods() {
    const auto goods = GetData<DataExhibitionHall>()->GetStallItems(kStall);
    return goods ? goods->ItemNum : 0;
}

/// Sends a bargainer to stall 2 and waits until it stands there with its mark.
std::shared_ptr<MarketNPC> Bargainer(Player& player, Kind kind, int chatGroup, int count) {
    // Shared by the tests of one process, so bargainers do not get the same id twice. The customer
    // numbered 950 by hand further down stays distinct until the 51st call.
    static int id = 900;
    auto npc = std::make_shared<MarketNPC>(id++, kStall, false);
    npc->NpcType = kind;
    npc->ChatGroupID = chatGroup;
    npc->ItemNumber = count;
    // The event shares the pointer that is returned, so the fields above must be set first, and
    // the caller later sees the status the game writes into it.
    SendMessage(DataExhibitionHall::CreateNPCEvent{.marketNPC = npc});
    player.WaitUntil([&] { return npc->DebateStatus == EDebateStatus::InDebate; }, "the bargainer at the stall", 90);
    return npc;
}

/// Taps the bargainer's mark, reads the talk to its end and bargains.
void Talk(Player& player, const MarketNPC& npc) {
    UITools::GetWindow<UIExhibitionHall>()->Page()->FocusTransform(npc.UINpc->GetNode());
    player.Wait(0.3);
    player.Tap(npc.UINpc->GetNode().FindDescendant("DebateButton"));
    player.WaitFor("UIDebateTrigger");
    player.Wait(6);
    player.TapWhenReady("UIDebateTrigger/talk");
    // Returning only once the window is up lets callers fetch it and read its price straight away.
    player.WaitFor("UIDebate");
}

TEST(BargainJourney, ACheapSaleRaisesTheEloquenceAndADearOneIsPaidByAVideo) {
    Player player({.prepareSave = Save(100)});
    ArriveWithAPeddler(player);
    // Listens from before the first bargain, so the count of 1 below shows that one tap reports
    // one choice.
    const Heard<TaskEvent::DebateTime> choices;

    const auto first = Bargainer(player, Kind::Picky, 1, 2);
    Peddler()->SetEloquence(10);  // A new worker starts at his cap.
    // Talk's steps are spelled out here because the two spoken lines must be checked before its
    // button is tapped.
    UITools::GetWindow<UIExhibitionHall>()->Page()->FocusTransform(first->UINpc->GetNode());
    player.Wait(0.3);
    player.Tap(first->UINpc->GetNode().FindDescendant("DebateButton"));
    player.WaitFor("UIDebateTrigger");
    player.Wait(6);
    EXPECT_TRUE(player.Sees("老板，你这货看着还行。"));
    EXPECT_TRUE(player.Sees("小海螺我要2份，给个实在价吧。"));
    player.Tap("UIDebateTrigger/talk");
    player.WaitFor("UIDebate");
    const Ref<UIDebate> window = UITools::GetWindow<UIDebate>();
    // Noted before the tap, which settles the sale at once and changes both coins and eloquence.
    const int price = window->Price();
    const float eloquence = Peddler()->Eloquence;
    const std::int64_t coins = Coins();
    player.Tap("UIDebate/cheap");
    EXPECT_EQ(first->DebateStatus, EDebateStatus::Success);
    // The cheap price is half in whole numbers, so a price of 25 would pay 12. Two of the 12
    // conches leave, hence 10.
    EXPECT_EQ(Coins(), coins + price / 2);
    EXPECT_EQ(StallGoods(), 10);
    EXPECT_GT(Peddler()->Eloquence, eloquence);
    EXPECT_EQ(choices.Count(), 1);
    player.Wait(2.5);
    EXPECT_FALSE(player.IsShown("UIDebate"));

    // With no eloquence the dear price needs a video, which the draw offers only now and then.
    const auto second = Bargainer(player, Kind::Picky, 2, 1);
    Peddler()->SetEloquence(0);
    int dearPrice = 0;
    // Reopening the window draws again, and closing it leaves the customer in debate, so the same
    // bargain can be tried up to 12 times. A nonzero dearPrice doubles as the sign that a video
    // was offered.
    for (int attempt = 0; attempt < 12 && !dearPrice; ++attempt) {
        Talk(player, *second);
        if (player.IsShown("UIDebate/dearadimg")) {
            dearPrice = UITools::GetWindow<UIDebate>()->Price() * 2;
        } else {
            player.Tap("UIDebate/BtnClose");
            EXPECT_EQ(second->DebateStatus, EDebateStatus::InDebate);
        }
    }
    ASSERT_GT(dearPrice, 0) << "no video offered";
    const std::int64_t before = Coins();
    player.Tap("UIDebate/dear");
    EXPECT_FALSE(player.IsShown("UIDebate")) << "the window does not wait for the video";
    WatchVideo(player);
    EXPECT_EQ(second->DebateStatus, EDebateStatus::Success);
    EXPECT_EQ(Coins(), before + dearPrice);
    EXPECT_EQ(Peddler()->Eloquence, 0) << "a video settles without eloquence";
}

TEST(BargainJourney, ADearSaleThatEloquenceCoversTakesTheWholeStall) {
    Player player({.prepareSave = Save(100)});
    ArriveWithAPeddler(player);
    const auto buyer = Bargainer(player, Kind::Picky, 1, 12);
    // At his limit the worker can pay for the dear choice himself. The assertion below guards
    // this, because with too little eloquence the tap would not settle the sale directly.
    Peddler()->SetEloquence(Peddler()->GetEloquenceLimitAtCurrentLevel());
    Talk(player, *buyer);
    const Ref<UIDebate> window = UITools::GetWindow<UIDebate>();
    const float eloquence = Peddler()->Eloquence;
    ASSERT_GE(eloquence, static_cast<float>(window->EloquenceDear()));
    const int price = window->Price();
    const std::int64_t coins = Coins();
    player.Tap("UIDebate/dear");
    EXPECT_EQ(buyer->DebateStatus, EDebateStatus::Success);
    EXPECT_EQ(StallGoods(), 0);
    EXPECT_GE(Coins(), coins + 2 * price);
    EXPECT_LT(Peddler()->Eloquence, eloquence);
    // A sale paid with eloquence leaves the window up for now, unlike one paid by a video, which
    // closes it on the tap.
    EXPECT_TRUE(player.IsShown("UIDebate"));
}

TEST(BargainJourney, BuyingFromASellerAtHalfPriceCostsEloquenceAndStoresTheGoods) {
    Player player({.prepareSave = Save(1000)});
    ArriveWithAPeddler(player);
    const auto seller = Bargainer(player, Kind::Sell, 4, 3);
    Talk(player, *seller);
    EXPECT_EQ(player.TextOf("UIDebate/cheaptext"), "半价收");
    const int price = UITools::GetWindow<UIDebate>()->Price();
    // A seller's price is the plain table price times the count. Here the cheap choice favours the
    // player, so it takes eloquence, where selling cheaply gave some.
    EXPECT_EQ(price, 3 * CfgObject::Get(kConch).Price);
    const float eloquence = Peddler()->Eloquence;
    player.Tap("UIDebate/cheap");
    EXPECT_EQ(seller->DebateStatus, EDebateStatus::Success);
    EXPECT_EQ(Coins(), 1000 - price / 2);
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(CfgObject::Get(kConch).Group), 3);
    EXPECT_LT(Peddler()->Eloquence, eloquence);
    EXPECT_EQ(StallGoods(), 12) << "a seller leaves the stall's own goods alone";
}

TEST(BargainJourney, AGemBuyerPaysDiamondsAndTooShortAStallSendsTheTalkAway) {
    Player player({.prepareSave = Save(100)});
    ArriveWithAPeddler(player);
    const auto gem = Bargainer(player, Kind::Gem, 5, 2);
    Talk(player, *gem);
    EXPECT_TRUE(player.IsShown("UIDebate/gemimage"));
    EXPECT_FALSE(player.IsShown("UIDebate/coinimage"));
    const int price = UITools::GetWindow<UIDebate>()->Price();
    EXPECT_GE(price, 2 * CfgObject::Get(kConch).Diamond);
    player.Tap("UIDebate/cheap");
    EXPECT_EQ(gem->DebateStatus, EDebateStatus::Success);
    // Compared with no earlier balance: the save names no diamonds, so the payment is expected to
    // be all there is.
    EXPECT_EQ(GetData<DataPlayer>()->Diamond, price / 2);
    EXPECT_EQ(StallGoods(), 10);
    player.Wait(2.5);

    // A picky customer who wants more than the stall holds is not talked to, and goes on waiting.
    auto greedy = std::make_shared<MarketNPC>(950, kStall, false);
    greedy->NpcType = Kind::Picky;
    greedy->ChatGroupID = 1;
    // The stall holds 10 after the sale above, so 11 is one more than it can give.
    greedy->ItemNumber = 11;
    greedy->DebateStatus = EDebateStatus::InDebate;
    UITools::OpenWindow("UIDebateTrigger", greedy);
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIDebateTrigger"));
    EXPECT_EQ(greedy->DebateStatus, EDebateStatus::InDebate);
}

TEST(BargainJourney, ABargainThatFailsWhileItsWindowIsOpenClosesIt) {
    Player player({.prepareSave = Save(100)});
    ArriveWithAPeddler(player);
    const auto buyer = Bargainer(player, Kind::Picky, 1, 2);
    Talk(player, *buyer);
    // What the market says of its own customers when their stall loses its worker.
    WorkerManager::Instance()->RemoveWorkerFromBlock(1001, true);
    // Set before the event goes out, so that a listener reading the customer finds him failed
    // already.
    buyer->DebateStatus = EDebateStatus::Failed;
    SendMessage(DataExhibitionHall::MarketNPCDebateStateChangeEvent{.marketNPCs = {buyer}});
    player.Wait(0.2);
    EXPECT_FALSE(player.IsShown("UIDebate"));
    EXPECT_EQ(StallGoods(), 12);
}

TEST(BargainJourney, ALostBargainSendsTheCustomerAwayAndTakesNothing) {
    Player player({.prepareSave = Save(0)});
    ArriveWithAPeddler(player);
    // A seller asks for coins the player does not have.
    const auto seller = Bargainer(player, Kind::Sell, 3, 2);
    Talk(player, *seller);
    player.Tap("UIDebate/dear");
    EXPECT_EQ(seller->DebateStatus, EDebateStatus::Failed);
    EXPECT_TRUE(player.Sees("金币不足"));
    EXPECT_FALSE(player.IsShown("UIDebate"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(CfgObject::Get(kConch).Group), 0);
}

TEST(BargainJourney, AVideoAnsweredAfterTheBargainEndedSettlesNothing) {
    Player player({.prepareSave = Save(100)});
    ArriveWithAPeddler(player);
    const auto buyer = Bargainer(player, Kind::Picky, 1, 2);
    // With none, the dear choice hangs on a video, which opens the gap in which the bargain can
    // end.
    Peddler()->SetEloquence(0);
    bool offered = false;
    for (int attempt = 0; attempt < 12 && !offered; ++attempt) {
        Talk(player, *buyer);
        offered = player.IsShown("UIDebate/dearadimg");
        if (!offered) player.Tap("UIDebate/BtnClose");
    }
    ASSERT_TRUE(offered);
    player.Tap("UIDebate/dear");
    // While the video plays the stall is emptied, and the bargain fails for want of goods.
    GetData<DataExhibitionHall>()->RemoveStallItem(kStall, "测试");
    const std::int64_t coins = Coins();
    // The tap came while the goods were still there, so paying on the video's answer without
    // looking at the bargain again would hand over coins for nothing.
    WatchVideo(player);
    EXPECT_EQ(buyer->DebateStatus, EDebateStatus::Failed);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(player.Sees("高价卖出，赚到了"));
}

}  // namespace
}  // namespace tide
