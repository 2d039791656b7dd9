/*
 * Draws lots for the three home video offers and sends HomeAdShowEvent for one that wins. A chance
 * comes in through IsShowAd, which checks the unlock level and the remaining count, or, for coins
 * alone, through OnUpdate once the wait is over. The helpers above the class methods then test the
 * player's need, pick a rate from the constants and pass it to Draw. The only state kept between
 * chances is the coin wait.
 */
#include "publisher/offers/ui_home_ad_manager.h"

#include <utility>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/events/event_manager.h"
#include "hall/data_exhibition_hall.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"

namespace tide {
namespace {

// The level must be passed, not just reached: with needLevel 5 the offer opens at level 6.
bool IsUnlock(int needLevel) {
    return GetData<DataLevel>()->LevelId > needLevel;
}

// A missing level row is logged and counts as having enough coins, so neither the coin nor the
// customer offer is drawn then.
bool IsNotCoinEnoughEnterLevel() {
    const int levelId = GetData<DataLevel>()->LevelId;
    const CfgLevelTable* level = CfgLevel::TryFind(levelId);
    if (!level) Log::Error("dataLevel:{}未找到", levelId);
    return level && GetData<DataPlayer>()->Coins < level->UnlockItemNum;
}

/// The goods that could still be sold.
int GetItemCount() {
    return GetData<DataExhibitionHall>()->GetAllStallItemCount() + GetData<DataFishMarket>()->GetStoreCount();
}

void SendEvent(AdType type) {
    SendMessage(HomeAdShowEvent{type});
}

// The rate is a fraction of one: 0.3 becomes 30, so a roll of 29 wins and a roll of 30 loses.
void Draw(AdType type, float rate) {
    constexpr int kPercent = 100;
    if (rate * kPercent > static_cast<float>(Random::Range(0, kPercent))) SendEvent(type);
}

// A finished wait has its own rate, whatever goods are left.
float CoinRate(bool hasWaited) {
    const CfgConstantTable& constants = Constants();
    if (hasWaited) return constants.AdCoinReasonWaitRate;
    return GetItemCount() < constants.AdCoinReasonGoodsnum2 ? constants.AdCoinReasonGoodsrate2
                                                            : constants.AdCoinReason1rate;
}

// With limits 5 and 20, 20 goods take goodsrate2, 6 to 19 take goodsrate1, and 5 or fewer take
// coinrate.
float CustomerRate() {
    const CfgConstantTable& constants = Constants();
    const int goods = GetItemCount();
    if (goods >= constants.AdCustomerReasongoodsnum2) return constants.AdCustomerReasongoodsrate2;
    if (goods > constants.AdCustomerReasongoodsnum1) return constants.AdCustomerReasongoodsrate1;
    return constants.AdCustomerReasoncoinrate;
}

void IsShowCustomerAd() {
    if (IsNotCoinEnoughEnterLevel()) Draw(AdType::AddCustomer, CustomerRate());
}

// With limits 10, 50 and 100, 9 diamonds take the first rate, 10 to 50 the second and 51 to 99 the
// third. From 100 on there is no draw.
void IsShowDiamondAd() {
    const CfgConstantTable& constants = Constants();
    const std::int64_t diamonds = GetData<DataPlayer>()->Diamond;
    if (diamonds < constants.AdDiamondReasonDiamondnum1) {
        Draw(AdType::AddDiamond, constants.AdDiamondReasonDiamondrate1);
    } else if (diamonds <= constants.AdDiamondReasonDiamondnum2) {
        Draw(AdType::AddDiamond, constants.AdDiamondReasonDiamondrate2);
    } else if (diamonds < constants.AdDiamondReasonDiamondnum3) {
        Draw(AdType::AddDiamond, constants.AdDiamondReasonDiamondrate3);
    }
}

}  // namespace

void UIHomeAdManager::OnCreate(const std::any&) {
    m_waitingPeriod = static_cast<float>(Constants().AdCoinReasonWaittimes);
}

void UIHomeAdManager::OnUpdate() {
    if (!IsCoinUnlcck()) return;
    m_waited += Clock::Delta();
    // Whatever today's count: it is the offer's window that refuses.
    if (m_waited >= m_waitingPeriod) IsShowCoinAd();
}

void UIHomeAdManager::IsShowAd(AdType type) {
    switch (type) {
        case AdType::AddCoin:
            if (IsCoinUnlcck() && HasAddCoinCount()) IsShowCoinAd();
            break;
        case AdType::AddDiamond:
            if (IsDiamondUnlock() && HasAddDiamondCount()) IsShowDiamondAd();
            break;
        case AdType::AddCustomer:
            if (IsAddCustomerUnlock() && HasAddCustomerCount()) IsShowCustomerAd();
            break;
    }
}

bool UIHomeAdManager::IsCoinUnlcck() {
    return IsUnlock(Constants().AdCoinUnlockLevelid);
}

bool UIHomeAdManager::IsAddCustomerUnlock() {
    return IsUnlock(Constants().AdCustomerUnlockLevelid);
}

bool UIHomeAdManager::IsDiamondUnlock() {
    return IsUnlock(Constants().AdDiamondUnlockLevelid);
}

void UIHomeAdManager::IsShowCoinAd() {
    // The old wait is compared and cleared in one step, before the coin check, so a chance that
    // leads to no draw also costs a full new wait.
    const bool hasWaited = std::exchange(m_waited, 0.0f) >= m_waitingPeriod;
    if (IsNotCoinEnoughEnterLevel()) Draw(AdType::AddCoin, CoinRate(hasWaited));
}

}  // namespace tide
