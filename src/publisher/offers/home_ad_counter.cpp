/*
 * Keeps a count and a time stamp per offer type in the preferences. Today trusts the count only
 * while its stamp is from the current day, so no timer has to clear it.
 */
#include "publisher/offers/home_ad_counter.h"

#include <algorithm>
#include <array>

#include "data/config/constant_table.h"
#include "framework/time/time_util.h"
#include "platform/preferences.h"

namespace tide {
namespace {

// By `AdType`. Saves hold these very spellings.
constexpr std::array kCountKeys = {"CustomerAdTimesKe", "DiamondAdTimesKe", "CoinAdTimesKe"};
// Same order as the enum, whose value is the index; at() throws for a value outside it.
constexpr std::array kStampKeys = {"CustomerAdCdTimeKey", "DiamondAdCdTimeKey", "CoinAdCdTimeKey"};

}  // namespace

HomeAdCounter::HomeAdCounter(AdType type)
    : m_type(type),
      m_countKey(kCountKeys.at(static_cast<std::size_t>(type))),
      m_stampKey(kStampKeys.at(static_cast<std::size_t>(type))) {}

int HomeAdCounter::Today() const {
    return TimeUtil::IsCrossDaysBytimeSeconds(Preferences::GetInt(m_stampKey)) ? 0 : Preferences::GetInt(m_countKey);
}

int HomeAdCounter::Limit() const {
    return m_type == AdType::AddCustomer ? Constants().AdCustomerLimitDailyTimes : Constants().AdDiamondLimitDailyTimes;
}

int HomeAdCounter::CoolDown() const {
    return m_type == AdType::AddCustomer ? Constants().AdCustomerInnerCd : Constants().AdDiamondInnerCd;
}

void HomeAdCounter::CountVideo() const {
    // The count must be written before the stamp, because Today reads the old stamp. After 4
    // videos yesterday this stores 1; with the stamp renewed first it would store 5. At a limit of
    // 5, a sixth video leaves 5.
    Preferences::SetInt(m_countKey, std::max(0, std::min(Today() + 1, Limit())));
    Preferences::SetInt(m_stampKey, TimeUtil::GetNowUnixTimeSeconds());
}

void HomeAdCounter::Reset() const {
    Preferences::SetInt(m_countKey, 0);
}

}  // namespace tide
