/*
 * Keeps the home's coin, diamond, energy, level and buff displays in step with the player's data.
 * Coins, diamonds and experience are redrawn by their events, while energy and the buff are also
 * polled about once a second because their countdowns run without an event. OnStart finds the
 * bubble's parts and stores the resting places of the loss texts before the first Refresh. Coins
 * and diamonds share RefreshTotal, and each has its own loss tween, so a loss of one does not
 * interrupt the other.
 */
#include "hub/home/currency_controller.h"

#include <algorithm>

#include "data/config/market_tables.h"
#include "data/energy/energy_manager.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/find.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "market/shop/data_seatool_shop.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "ui/energy/ui_gain_energy.h"
#include "ui/ui_tools.h"
#include "ui/widgets/count_up.h"

namespace tide {
namespace {

constexpr float kCountSeconds = 1;
constexpr double kTickSeconds = 1;
constexpr float kLossY = -70;
constexpr float kLossSeconds = 0.8f;
constexpr float kBubbleGrowSeconds = 0.2f;
constexpr float kBubbleShowSeconds = 1.6f;
// The bubble shrinks to this scale before it is hidden, and its next growth to full size starts
// from there.
constexpr float kBubbleShrunk = 0.3f;
constexpr float kBubblePadding = 30;
/// The energy tool's parameter that makes it a buff worth a bubble.
constexpr int kEnergyBuffParam = 2;

}  // namespace

TIDE_COMPONENT(CurrencyController);

void CurrencyController::Describe(Fields& fields) {
    fields("coinText", m_txtCoin);
    fields("energyText", m_txtEnergy);
    fields("energyTimeText", m_txtEnergyTime);
    fields("energyBar", m_energyBar);
    fields("energyButton", m_btnEnergy);
    fields("coinTarget", m_coinTarget);
    fields("buffButton", m_btnBuff);
    fields("levelText", m_txtLevel);
    fields("expBar", m_expBar);
    fields("diamondText", m_txtDiamond);
    fields("levelText2", m_txtLevel2);
    fields("expDesc", m_txtExpDesc);
    fields("levelTips", m_levelTips);
    fields("ChangedCoinText", m_changedCoinText);
    fields("ChangedGemText", m_changedGemText);
}

void CurrencyController::OnStart() {
    m_events.AddListener<PlayerEvent::CoinChange>(
        Bind(this, [this](const PlayerEvent::CoinChange& change) { RefreshCoin(true, change.ChangedCoins); }));
    m_events.AddListener<PlayerEvent::DiamondChange>(
        Bind(this, [this](const PlayerEvent::DiamondChange& change) { RefreshDiamond(true, change.ChangedDiamond); }));
    m_events.AddListener<PlayerEvent::EnergyChange>(this, &CurrencyController::RefreshEnergy);
    m_events.AddListener<PlayerEvent::ExpChange>(this, &CurrencyController::RefreshExp);
    m_btnEnergy->clicked.Add(Bind(this, &CurrencyController::OnClickEnergy));
    m_btnBuff->clicked.Add(Bind(this, &CurrencyController::OnDisplayBuffBubble));
    // The text and the inner button are searched for inside the bubble, so the bubble has to be
    // found first.
    m_buffBubble = FindIn(m_btnBuff->GetNode(), "BuffBubble");
    m_buffDesc = FindIn<Button>(*m_buffBubble, "BuffDescIMG");
    m_buffDescText = FindIn<Text>(*m_buffBubble, "BuffDescText");
    m_buffDesc->clicked.Add(Bind(this, &CurrencyController::OnDisplayBuffBubble));

    m_btnBuff->GetNode().SetActive(false);
    m_buffBubble->SetActive(false);
    m_levelTips->SetActive(false);
    // The resting places must be read before any loss is shown, because the animation moves the
    // texts and each new loss starts from here again.
    m_coinLossPosition = m_changedCoinText->GetNode().LocalPosition();
    m_gemLossPosition = m_changedGemText->GetNode().LocalPosition();
    m_changedCoinText->GetNode().SetActive(false);
    m_changedGemText->GetNode().SetActive(false);
    m_lastTick = Clock::GameTime();
    Refresh();
}

void CurrencyController::OnUpdate() {
    // The work below is skipped until more than a second of game time has passed since the last
    // tick.
    if (Clock::GameTime() - m_lastTick <= kTickSeconds) return;
    m_lastTick = Clock::GameTime();
    RefreshEnergy();
    RefreshBuffState();
}

void CurrencyController::OnDestroy() {
    m_events.RemoveAllListener();
}

void CurrencyController::Refresh() {
    // The first fill is not animated, so the totals appear at once instead of counting up.
    RefreshCoin(false, 0);
    RefreshDiamond(false, 0);
    RefreshEnergy();
    RefreshExp();
    RefreshBuffState();
}

void CurrencyController::RefreshCoin(bool animated, std::int64_t change) {
    RefreshTotal(animated, change, GetData<DataPlayer>()->Coins, m_txtCoin, m_changedCoinText, m_coinLossPosition,
                 m_coinLoss);
}

void CurrencyController::RefreshDiamond(bool animated, std::int64_t change) {
    RefreshTotal(animated, change, GetData<DataPlayer>()->Diamond, m_txtDiamond, m_changedGemText, m_gemLossPosition,
                 m_gemLoss);
}

// Writes a total at once or counts towards it, and lets a loss fall away beside it. The total
// already includes the change: with a total of 70 and a change of -30, the count runs from 100
// down to 70 and the loss text reads -30. A change larger than the total, such as 25 against 10,
// starts at 0 and not at -15.
void CurrencyController::RefreshTotal(bool animated, std::int64_t change, std::int64_t total, const Ref<Text>& text,
                                      const Ref<Text>& lossText, Vec3 lossPosition, Tween& lossSequence) {
    if (!animated || change == 0) return text->SetText(ToText(total));
    // Counted in whole numbers of 64 bits, so a large total ends exactly where it is.
    CountUp(text, std::max<std::int64_t>(0, total - change), total, kCountSeconds);
    // A gain needs nothing more than the count; the floating text is for losses.
    if (change > 0) return;
    // A second loss may come before the first has finished. The old tween is stopped first, or it
    // would go on moving the text and hide it too early.
    lossSequence.Kill();
    const Ref<Node> loss = lossText->GetNode();
    lossText->SetText(ToText(change));
    loss->SetLocalPosition(lossPosition);
    loss->SetActive(true);
    lossSequence =
        Tweens::MoveLocalY(loss, kLossY, kLossSeconds).OnComplete(Bind(loss.Get(), [loss] { loss->SetActive(false); }));
}

void CurrencyController::RefreshEnergy() {
    const Ref<EnergyManager> energy = EnergyManager::Instance();
    m_txtEnergy->SetText(ToText(energy->GetEnergy()));
    const int seconds = energy->GetNextRecoverEnergySeconds();
    m_txtEnergyTime->GetNode().SetActive(seconds > 0);
    m_energyBar->GetNode().SetActive(seconds > 0);
    // With no recovery running, the timer and the bar were hidden just above and have nothing to
    // show.
    if (seconds <= 0) return;
    m_txtEnergyTime->SetText(TimeUtil::GetFormattedLeftTime(seconds));
    const int period = energy->GetEnergyCD();
    // The bar fills as the wait runs out: with a period of 300 and 75 seconds left it stands at
    // 0.75. A period of zero gives a full bar instead of a division by zero.
    m_energyBar->SetFill(period > 0 ? 1 - static_cast<float>(seconds) / static_cast<float>(period) : 1);
}

void CurrencyController::RefreshExp() {
    // The three parts hold the level, the experience gained in it and the experience it needs.
    const Vec3 levelData = GetData<DataPlayer>()->GetPlayerLevelData();
    const int level = ToInt(levelData.x);
    const int exp = ToInt(levelData.y);
    const int need = ToInt(levelData.z);
    m_txtLevel->SetText(ToText(level));
    m_txtLevel2->SetText(ToText(level));
    // At the top level the bar is full. Otherwise 30 of 120 fills a quarter, and a need that is
    // not positive gives an empty bar without dividing.
    m_expBar->SetFill(need == DataPlayer::kTopLevelNeed ? 1 : need > 0 ? static_cast<float>(exp) / need : 0);
    m_txtExpDesc->SetText(need > 0 ? Format("{0}/{1}", exp, need) : std::string("已满级"));
}

// Looks through the owned sea tools for an energy item that is still valid and whose first
// parameter marks it as a buff. The button shows while at least one is found. There is a single
// description, so among several the last one met supplies the text.
void CurrencyController::RefreshBuffState() {
    const Ref<DataSeatoolShop> shop = GetData<DataSeatoolShop>();
    bool counted = false;
    for (const auto& [id, item] : shop->dic_seaToolItemInfo) {
        const CfgShopitemTable* row = CfgShopitem::TryFind(item.objectId);
        // The order of the tests matters: the row must exist before its fields are read, and
        // LogicParam must not be empty before its first entry is.
        if (!row || row->LogicID != static_cast<int>(ShopItemLogic::Energy) || !shop->isObjectValid(item.objectId) ||
            row->LogicParam.empty() || row->LogicParam[0] != kEnergyBuffParam) {
            continue;
        }
        counted = true;
        // The end is the start plus the validity: started at 10000 with a validity of 3600, the
        // buff has 3000 seconds left at 10600.
        const int left = row->Validity + item.startEffectTime - TimeUtil::GetNowUnixTimeSeconds();
        m_buffDescText->SetText(row->BuffIntro + "\n持续时间: " + UITools::getTimeString(left));
        const Ref<Rect> background = m_buffDesc->GetNode().Get<Rect>();
        // The width is taken after the text is set, as it follows from the length of the new text.
        if (background) background->SetWidth(m_buffDescText->PreferredWidth() + kBubblePadding);
    }
    m_btnBuff->GetNode().SetActive(counted);
    // The bubble is closed along with its button, so that it does not appear already open when a
    // later buff brings the button back.
    if (!counted) m_buffBubble->SetActive(false);
}

// Serves both the buff button and the bubble's own button: a click opens a closed bubble and
// closes an open one. Left alone, it grows for 0.2 seconds, stays for 1.6, shrinks for 0.2 and
// hides itself.
void CurrencyController::OnDisplayBuffBubble() {
    if (!m_btnBuff->GetNode().IsActive()) return;
    if (m_buffBubble->IsActive()) return m_buffBubble->SetActive(false);
    m_buffBubble->SetActive(true);
    // Closing by a click leaves the sequence running. It has to be stopped before a new one
    // starts, or its last step would hide the bubble just reopened.
    m_bubbleSequence.Kill();
    m_bubbleSequence = Sequence(this)
                           .Append(Tweens::Scale(m_buffBubble, 1, kBubbleGrowSeconds).Eased(Ease::OutSine))
                           .Wait(kBubbleShowSeconds)
                           .Append(Tweens::Scale(m_buffBubble, kBubbleShrunk, kBubbleGrowSeconds).Eased(Ease::OutSine))
                           .Call(Bind(this, [this] { m_buffBubble->SetActive(false); }));
}

void CurrencyController::OnClickEnergy() {
    UITools::OpenWindow<UIGainEnergy>();
}

Vec3 CurrencyController::GetCoinPos() const {
    return m_coinTarget->Position();
}

}  // namespace tide
