/*
 * Counts each new customer in the preferences, steps it along its stalls by an index, and prices a
 * thief's loot.
 */
#include "market/customers/market_npc.h"

#include <utility>

#include "data/config/object_tables.h"
#include "framework/time/time_util.h"
#include "market/customers/market_manager.h"
#include "platform/lists.h"
#include "platform/preferences.h"

namespace tide {

MarketNPC::MarketNPC(int npcId, std::vector<int> targetStalls) : npcId(npcId), m_TargetStalls(std::move(targetStalls)) {
    SaveNpcKey();
}

// Delegates to the constructor above, which does the counting, so such a customer is counted once.
MarketNPC::MarketNPC(int npcId, int targetStall, bool createByAd) : MarketNPC(npcId, std::vector{targetStall}) {
    CreateByAd = createByAd;
}

void MarketNPC::SaveNpcKey() {
    constexpr std::string_view kCountKey = MarketManager::MarketManagerCreateNpcSaveKey;
    Preferences::SetInt(kCountKey, Preferences::GetInt(kCountKey) + 1);
    Preferences::SetInt(MarketManager::MarketManagerCreateNpc, TimeUtil::GetNowUnixTimeSeconds());
}

int MarketNPC::targetStall() const {
    const bool hasTarget = currentTargetStallIndex >= 0 && currentTargetStallIndex < std::ssize(m_TargetStalls);
    return hasTarget ? m_TargetStalls[currentTargetStallIndex] : -1;
}

// An id outside the list is ignored. With stalls {4, 7}, triggering 4 moves the index from 0 to 1,
// and targetStall() then gives 7.
void MarketNPC::TriggerTargetStall(int stallid) {
    if (!Contains(m_TargetStalls, stallid)) return;
    m_IsTargetTriggered[stallid] = true;
    ++currentTargetStallIndex;
}

int MarketNPC::GetStallItemsWealth() const {
    int wealth = 0;
    for (const auto& [objectId, count] : StallItems) wealth += CfgObject::Get(objectId).Price * count;
    return wealth;
}

}  // namespace tide
