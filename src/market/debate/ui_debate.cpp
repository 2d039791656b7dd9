/*
 * Runs the window in which the player settles one customer's bargain at a cheap or a dear price.
 * OnRefresh works out the price, the eloquence that each choice moves and whether a video may
 * stand in for missing eloquence; a tap then goes through Choose, Settle and Finish. The choice
 * that favours the customer earns the worker eloquence, and the other costs it. The result is kept
 * in the DebateStatus of the shared customer, so the answer of a video can still settle the
 * bargain after the window has gone.
 */
#include "market/debate/ui_debate.h"

#include <algorithm>
#include <utility>

#include "data/config/constant_table.h"
#include "data/config/object_tables.h"
#include "data/config/reward.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/assets/asset.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hub/home/ui_home.h"
#include "hub/tasks/task_event.h"
#include "market/customers/market_npc.h"
#include "market/debate/ui_debate_trigger.h"
#include "platform/format.h"
#include "platform/random.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/video_button.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

using Kind = MarketNPC::ENPCType;
using Customer = std::shared_ptr<MarketNPC>;

constexpr Color kRed{0.88f, 0.2f, 0.16f, 1};
constexpr Color kGreen{0.18f, 0.62f, 0.24f, 1};
constexpr std::string_view kReason = "讨价还价";

// Tests for Sell alone, so any other kind, even Normal or Thief, is handled as a buyer.
bool IsBuyer(const MarketNPC& npc) {
    return npc.NpcType != Kind::Sell;
}

// No goods entry counts as 0, so callers need not tell an unstocked stall from a sold-out one.
int StallGoodsCount(int stall) {
    const std::optional<StallItemInfo> goods = GetData<DataExhibitionHall>()->GetStallItems(stall);
    return goods ? goods->ItemNum : 0;
}

// The status is written to the shared customer, so everyone who holds it sees the failure. An
// empty tip fails the bargain silently.
void Fail(MarketNPC& npc, std::string_view tip = {}) {
    if (!tip.empty()) UITools::ShowTips(tip);
    npc.DebateStatus = EDebateStatus::Failed;
}

/// Sells the stall's goods to a buyer at that price, without the stall's bonus; gives what was paid.
int SellToBuyer(MarketNPC& npc, int price, std::string_view subReason) {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    const int stall = npc.targetStall();
    // For diamonds the hall's result is passed straight back; for coins, the sum that the hall
    // returns is claimed below as a reward.
    if (npc.NpcType == Kind::Gem) return hall->CostStallItemByGem(stall, npc.ItemNumber, price, false);
    int exp = 0;
    const int coins = hall->CostStallItem(stall, exp, npc.ItemNumber, price, false);
    RewardManager::Instance()->ClaimReward({ItemType::Res, ItemId::COIN, coins}, kReason, subReason);
    return coins;
}

/// Buys the seller's goods, which are those of its stall, for that price. False when the coins are short.
bool BuyFromSeller(const MarketNPC& npc, int objectId, int price, std::string_view subReason) {
    // The coins are taken first, and a refusal returns before anything is stored, so no goods
    // arrive unpaid.
    if (!GetData<DataPlayer>()->CostCoin(price, kReason, subReason)) return false;
    GetData<DataFishMarket>()->ReqStoreObjects(objectId, npc.ItemNumber, kReason, subReason, "");
    return true;
}

/// The answer of the video that stands in for the eloquence. It may come long after the window has closed, so it
/// looks again at the bargain, the goods and the coins before it settles anything.
void SettleByVideo(const Customer& npc, int objectId, int price, std::string_view subReason) {
    // The bargain may have ended while the video ran; without this check it could be settled
    // twice, or a failed one brought back.
    if (npc->DebateStatus != EDebateStatus::InDebate) return;
    const int stall = npc->targetStall();
    if (!WorkerManager::Instance()->GetWorkerByStallID(stall)) return Fail(*npc);
    if (IsBuyer(*npc)) {
        // A buyer needs the whole number: with 4 pieces left and 5 wanted, the bargain fails.
        if (StallGoodsCount(stall) < npc->ItemNumber) return Fail(*npc, "ChatGoodsNotEnoughTips");
        SellToBuyer(*npc, price, subReason);
        npc->DebateStatus = EDebateStatus::Success;
        UITools::ShowTips("SellDoubletips");
        return;
    }
    // A seller's goods go to the warehouse and none leave the stall, so a single piece left there
    // is enough, whatever ItemNumber is.
    if (StallGoodsCount(stall) <= 0) return Fail(*npc, "ChatGoodsNotEnoughTips");
    if (!BuyFromSeller(*npc, objectId, price, subReason)) return Fail(*npc, "Tips_NoMoney");
    npc->DebateStatus = EDebateStatus::Success;
    UITools::ShowTips("Buybonustips");
}

// The callback may run long after the caller has returned, so it holds its own copy of the text
// behind the view, shares ownership of the customer, and captures nothing of the window.
void PlayVideo(const Customer& npc, int objectId, int price, std::string_view subReason) {
    const std::string sub(subReason);
    PlayVideoFor(Format("激励视频|讨价还价|{0}", sub),
                 [npc, objectId, price, sub] { SettleByVideo(npc, objectId, price, sub); });
}

// The sign is set in front of the number, so amount should not be negative: Signed(false, 12)
// gives "-12".
std::string Signed(bool plus, int amount) {
    return (plus ? "+" : "-") + ToText(amount);
}

}  // namespace

TIDE_WINDOW(UIDebate);

void UIDebate::OnCreate() {
    m_Cheaputton = Find<Button>("cheap");
    m_CheapButtonText = Find<Text>("cheaptext");
    m_CheapDebateText = Find<Text>("debateadd");
    m_CheapImage = Find<Image>("cheapimg");
    m_CheapAdImage = Find("cheapadimg");
    m_DearButton = Find<Button>("dear");
    m_DearButtonText = Find<Text>("deartext");
    m_DearDebateText = Find<Text>("debatecost");
    m_DearImage = Find<Image>("dearimg");
    m_DearAdImage = Find("dearadimg");
    m_DescText = Find<Text>("desctext");
    m_PriceText = Find<Text>("baseprice");
    m_DebateText = Find<Text>("debatevalue");
    m_DebateProgressImage = Find<Image>("fillimage");
    m_DebateTypeText = Find<Text>("debatetypetext");
    m_CoinImage = Find("coinimage");
    m_GemImage = Find("gemimage");
    m_WorkerImage = Find<Image>("workerimg");
    m_IncreaseEloEffect = Find("increaseeffect");
    m_DecreaseEloEffect = Find("decreaseeffect");
    m_CheapDebatePanel = Find("cheapdebate");
    m_DearDebatePanel = Find("deardebate");
    OnClick("cheap", &UIDebate::SellByCheap);
    OnClick("dear", &UIDebate::SellByDear);
    // Backing out leaves the customer waiting, as the chat window's "wait" does.
    OnClick("BtnClose", &UIDebate::CloseWindow);
    // OnRefresh decides about one video icon and Finish shows at most one effect, so all four
    // start hidden.
    for (const Ref<Node>& hidden : {m_CheapAdImage, m_DearAdImage, m_DecreaseEloEffect, m_IncreaseEloEffect})
        hidden->SetActive(false);
    EventGrouper.AddListener(this, &UIDebate::HandleMarketNpcEvent);
}

void UIDebate::OnRefresh() {
    // The pointer form of any_cast gives null for an empty or different value instead of throwing,
    // so a window opened without a customer simply closes.
    const auto* customer = std::any_cast<Customer>(&UserData());
    m_MarketNpc = customer ? *customer : nullptr;
    if (!m_MarketNpc) return CloseWindow();
    const int stall = m_MarketNpc->targetStall();
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    const std::optional<StallItemInfo> goods = hall->GetStallItems(stall);
    const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(stall);
    // Everything below needs the goods' row and the worker. Closing here leaves the bargain's
    // status untouched, unlike the same checks in Choose, which fail it.
    if (!goods || goods->ItemNum <= 0 || !worker) return CloseWindow();

    const int n = m_MarketNpc->ItemNumber;
    const CfgObjectTable& object = CfgObject::Get(goods->ItemId);
    ShowLateSprite(*m_WorkerImage, "UITexture/IconWorker/", worker->GetWorkerCfg().Icon);
    m_DescText->SetText(DebateOffer(m_MarketNpc->ChatGroupID, goods->ItemId, n));

    const Kind kind = m_MarketNpc->NpcType;
    // A buyer's price includes the stall's bonus, which is why SellToBuyer asks the hall to add
    // none. At list price 100, 3 pieces and a ratio of 0.5, a coin buyer's price is 1.5 * 300 =
    // 450, while a seller's is the plain 300.
    if (kind == Kind::Gem) {
        m_Price = ToInt((1 + hall->GetStallGemRatio(stall)) * static_cast<float>(object.Diamond * n));
    } else if (kind == Kind::Picky) {
        m_Price = ToInt((1 + hall->GetStallCoinRatio(stall, object.GoodsType)) * static_cast<float>(object.Price * n));
    } else {
        m_Price = object.Price * n;
    }
    const bool gem = kind == Kind::Gem;
    m_CoinImage->SetActive(!gem);
    m_GemImage->SetActive(gem);
    for (const Ref<Image>& icon : {m_CheapImage, m_DearImage})
        icon->SetSprite(LoadAsset<Sprite>(gem ? "diamond" : "coin"));

    const CfgConstantTable& constants = *UITools::GetConstant();
    const float cap = worker->GetEloquenceLimitAtCurrentLevel();
    const float eloquence = worker->Eloquence;
    // The further the worker is below its cap, the more it gains: a rate of 0.25, a cap of 100 and
    // an eloquence of 80 add 5 per piece, and a full worker gets nothing extra.
    const float bonus = constants.Discountextrarate * (cap - eloquence);
    const float add = worker->GetDebateEloquenceAdd();
    const float cost = worker->GetDebateEloquenceCost();
    const auto base = static_cast<float>(object.DiscountBaseElo);
    const auto dear = static_cast<float>(object.DoubleBaseElo);
    const auto count = static_cast<float>(n);
    const bool buyer = IsBuyer(*m_MarketNpc);
    if (buyer) {
        // Selling cheaply earns eloquence: with a bonus of 5, add 0.5, base 10 and 3 pieces, (5 +
        // 1.5 * 10) * 3 = 60.
        m_EloquenceCheap = ToInt((bonus + (add + 1) * base) * count);
        // Selling dearly spends it, and the worker's cost skill lowers the sum: cost 0.25, dear 20
        // and 3 pieces give 0.75 * 20 * 3 = 45.
        m_EloquenceDear = ToInt((1 - cost) * dear * count);
        m_CheapDebateText->SetText(Signed(true, m_EloquenceCheap));
        m_CheapDebateText->SetColor(kGreen);
        m_DearDebateText->SetText(Signed(false, m_EloquenceDear));
        m_PriceText->SetText(Signed(true, m_Price));
        m_DebateTypeText->SetText(UITools::GetLanguage("SellGoods"));
    } else {
        // For a seller the roles swap: beating the price down spends eloquence, and paying more
        // earns it.
        m_EloquenceCheap = ToInt((1 - cost) * base * count);
        m_EloquenceDear = ToInt((bonus + (add + 1) * dear) * count);
        m_CheapDebateText->SetText(Signed(false, m_EloquenceCheap));
        m_DearDebateText->SetText(Signed(true, m_EloquenceDear));
        m_DearDebateText->SetColor(kGreen);
        m_PriceText->SetText(Signed(false, m_Price));
        m_CheapButtonText->SetText(UITools::GetLanguage("MarketChatBuy"));
        m_DebateTypeText->SetText(UITools::GetLanguage("BuyGoods"));
    }

    const Worker::DebateMultiplier skill = worker->GetDebateEloquenceMultiply();
    // The multiplier affects the dear price only. The buyer's text is looked up by the whole
    // multiple and the seller's by the surplus: a multiplier of 3 gives "SellBonus3" but
    // "MarketChatBonusBuy2".
    if (Random::Range(0.f, 1.f) < skill.chance) {
        m_PriceMultiply = skill.multiplier;
        m_DearButtonText->SetText(buyer ? UITools::GetLanguage(Format("SellBonus{0}", skill.multiplier))
                                        : UITools::GetLanguage(Format("MarketChatBonusBuy{0}", skill.multiplier - 1)));
    } else {
        m_PriceMultiply = 2;
        m_DearButtonText->SetText(UITools::GetLanguage(buyer ? "SellBonus2" : "MarketChatBonusBuy1"));
    }

    // A video can replace eloquence only for the choice that spends it: dear with a buyer, cheap
    // with a seller.
    const int adCost = buyer ? m_EloquenceDear : m_EloquenceCheap;
    bool& adFlag = buyer ? m_DearAdShow : m_CheapAdShow;
    adFlag = false;
    // The roll is made only when the worker falls short, say 30 against a cost of 45. The flag is
    // kept, so that Settle acts on the same answer as the icon shows.
    if (eloquence < static_cast<float>(adCost)) adFlag = Random::Range(0.f, 1.f) < constants.AdEloRate;
    (buyer ? m_DearAdImage : m_CheapAdImage)->SetActive(adFlag);
    (buyer ? m_DearDebatePanel : m_CheapDebatePanel)->SetActive(!adFlag);

    m_DebateText->SetText(ToText(ToInt(eloquence)));
    // A cap of 0 would make this a division by zero, so the bar is then left empty.
    m_DebateProgressImage->SetFill(cap > 0 ? eloquence / cap : 0);
}

// The delayed close calls into this window, so it must not outlive it.
void UIDebate::OnDestroy() {
    m_CloseWindowRoutine.Stop();
}

// Drops the market listener along with the buttons: once a choice is made, Choose and Finish alone
// decide when the window closes.
void UIDebate::UnRegisterEvent() {
    m_Cheaputton->clicked.Clear();
    m_DearButton->clicked.Clear();
    EventGrouper.RemoveAllListener();
}

void UIDebate::SellByCheap() {
    Choose(true);
}

void UIDebate::SellByDear() {
    Choose(false);
}

void UIDebate::Choose(bool cheap) {
    // The first tap sets the flag, so a second cannot settle the same bargain again.
    if (m_chosen || !m_MarketNpc) return;
    m_chosen = true;
    UnRegisterEvent();
    const int stall = m_MarketNpc->targetStall();
    // Goods and worker may have gone since OnRefresh, so both are looked up again. Settle relies
    // on this, as it reads the stall's goods without a check of its own.
    if (StallGoodsCount(stall) <= 0) {
        Fail(*m_MarketNpc, "ChatGoodsNotEnoughTips");
        return CloseWindow();
    }
    const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(stall);
    if (!worker) {
        Fail(*m_MarketNpc);
        return CloseWindow();
    }
    const Outcome outcome = Settle(*worker, cheap ? CheapOffer() : DearOffer());
    // Sent for a failed bargain too, but not when the goods or the worker were missing above.
    SendMessage(TaskEvent::DebateTime{});
    Finish(cheap, outcome);
}

UIDebate::Offer UIDebate::CheapOffer() const {
    const bool seller = !IsBuyer(*m_MarketNpc);
    // Integer division drops the odd coin: a price of 75 gives 37.
    return {.price = m_Price / 2,
            .spends = seller,
            .eloquence = m_EloquenceCheap,
            .videoShown = m_CheapAdShow,
            .videoReason = "顾客看广告半价售卖",
            .tradeReason = "顾客售卖",
            .tips = seller ? "Buybonustips" : "Sellbonustips"};
}

UIDebate::Offer UIDebate::DearOffer() const {
    const bool seller = !IsBuyer(*m_MarketNpc);
    const bool gem = m_MarketNpc->NpcType == Kind::Gem;
    std::string tradeReason = "顾客购买";
    if (seller) tradeReason = m_PriceMultiply == 2 ? "顾客双倍售卖" : Format("顾客{0}倍售卖", m_PriceMultiply);
    // The price is a whole multiple of the base: 75 at a multiplier of 3 gives 225. The video
    // reason is used for buyers only, because Settle plays no video for an offer that does not
    // spend.
    return {.price = m_Price * m_PriceMultiply,
            .spends = !seller,
            .eloquence = m_EloquenceDear,
            .videoShown = m_DearAdShow,
            .videoReason = gem ? "顾客看广告双倍钻石购买" : "顾客看广告双倍金币购买",
            .tradeReason = std::move(tradeReason),
            .tips = seller ? "BuyDoubletips" : "SellDoubletips"};
}

// Checks coins, goods and eloquence in that order before it changes anything. On each failure the
// outcome goes back unsettled, which makes Finish close the window at once.
UIDebate::Outcome UIDebate::Settle(Worker& worker, const Offer& offer) {
    MarketNPC& npc = *m_MarketNpc;
    const int stall = npc.targetStall();
    const int objectId = GetData<DataExhibitionHall>()->GetStallItems(stall)->ItemId;
    const bool seller = !IsBuyer(npc);
    Outcome outcome{.eloquenceBefore = worker.Eloquence};
    // Checked before the eloquence, so that no video is played for a purchase the player cannot
    // pay for.
    if (seller && GetData<DataPlayer>()->Coins < offer.price) {
        Fail(npc, "Tips_NoMoney");
        return outcome;
    }
    if (!seller && StallGoodsCount(stall) < npc.ItemNumber) {
        Fail(npc, "ChatGoodsNotEnoughTips");
        return outcome;
    }
    if (offer.spends && worker.Eloquence < static_cast<float>(offer.eloquence)) {
        if (offer.videoShown) {
            PlayVideo(m_MarketNpc, objectId, offer.price, offer.videoReason);
            outcome.paid = offer.price;
            // If the video answers later, the status is still InDebate here: the window closes and
            // SettleByVideo ends the bargain alone. Only an answer given within the call lets
            // Finish show the result.
            outcome.settled = npc.DebateStatus == EDebateStatus::Success;
        } else {
            Fail(npc, "eloNotenough");
        }
        return outcome;
    }

    // Settled before the goods move, so that an emptied stall does not fail this very bargain.
    npc.DebateStatus = EDebateStatus::Success;
    // The sign follows the offer: 45 is taken from the worker when the offer spends and added when
    // it earns.
    const auto changeEloquence = [&] {
        WorkerManager::Instance()->ChangeWorkerEloquenceByStallID(stall,
                                                                  offer.spends ? -offer.eloquence : offer.eloquence);
    };
    if (seller) {
        BuyFromSeller(npc, objectId, offer.price, offer.tradeReason);
        outcome.paid = offer.price;
        changeEloquence();
    } else {
        // A diamond buyer's worker is changed before the sale, a coin buyer's after it.
        const bool gem = npc.NpcType == Kind::Gem;
        if (gem) changeEloquence();
        outcome.paid = SellToBuyer(npc, offer.price, offer.tradeReason);
        if (!gem) changeEloquence();
    }
    UITools::ShowTips(offer.tips);
    m_PriceText->SetColor(offer.spends ? kGreen : kRed);
    outcome.settled = true;
    return outcome;
}

void UIDebate::Finish(bool cheap, const Outcome& outcome) {
    if (!outcome.settled) return CloseWindow();
    const int stall = m_MarketNpc->targetStall();
    // The sale may have emptied the stall, so goods and worker are fetched anew, and a missing one
    // is reported as 0.
    const std::optional<StallItemInfo> goods = GetData<DataExhibitionHall>()->GetStallItems(stall);
    const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(stall);
    MarlowSdkUtilsReporterCommon::marlow_game_debate(goods ? goods->ItemId : 0, m_MarketNpc->ItemNumber,
                                                     worker ? worker->WorkerID : 0, cheap ? 0 : 1,
                                                     static_cast<int>(m_MarketNpc->NpcType));
    // Eloquence that has not moved gets neither a running number nor an effect.
    if (worker && worker->Eloquence != outcome.eloquenceBefore) {
        const float cap = worker->GetEloquenceLimitAtCurrentLevel();
        // The tween's callback holds the two nodes and the cap by value rather than the window, so
        // it touches no member of it.
        const Ref<Text> value = m_DebateText;
        const Ref<Image> fill = m_DebateProgressImage;
        Tweens::Value(value, outcome.eloquenceBefore, worker->Eloquence, ChangeTime, [value, fill, cap](float now) {
            value->SetText(ToText(ToInt(now)));
            fill->SetFill(cap > 0 ? now / cap : 0);
        });
        (worker->Eloquence > outcome.eloquenceBefore ? m_IncreaseEloEffect : m_DecreaseEloEffect)->SetActive(true);
    }
    const bool buyer = IsBuyer(*m_MarketNpc);
    // Runs the number from the base price to the sum settled, such as 450 to 225 for a cheap sale;
    // equal sums need no animation.
    if (outcome.paid != m_Price) {
        const Ref<Text> price = m_PriceText;
        Tweens::Value(price, static_cast<float>(m_Price), static_cast<float>(outcome.paid), ChangeTime,
                      [price, buyer](float now) { price->SetText(Signed(buyer, ToInt(now))); });
    }
    // The home window may not be open, and the reward animation is then skipped. A seller gets
    // none, since the player paid.
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) {
        if (m_MarketNpc->NpcType == Kind::Picky) home->PlayRewardAnim(outcome.paid, m_CoinImage, false);
        if (m_MarketNpc->NpcType == Kind::Gem)
            home->PlayDiamondRewardAnim(outcome.paid, m_CoinImage->Position(), false);
    }
    m_CloseWindowRoutine = tide::StartRoutine(*this, WaitToCloseWindow());
}

Routine UIDebate::WaitToCloseWindow() {
    co_await Seconds(CloseTime);
    CloseWindow();
}

void UIDebate::CloseWindow() {
    Close();
}

// The event carries a list of customers, so the window closes only if its own is among them and
// has failed. A success is left to Finish, which closes after its animations have started.
void UIDebate::HandleMarketNpcEvent(const DataExhibitionHall::MarketNPCDebateStateChangeEvent& message) {
    if (!m_MarketNpc || m_MarketNpc->DebateStatus != EDebateStatus::Failed) return;
    if (std::ranges::find(message.marketNPCs, m_MarketNpc) != message.marketNPCs.end()) CloseWindow();
}

}  // namespace tide
