#pragma once

#include <vector>

#include "engine/core/object.h"
#include "platform/ordered_map.h"

namespace tide {

class UIExhibitionNPC;

enum class EDebateStatus { Init, InDebate, Success, Failed };
enum class EThiefResult { RunAway, CaughtBySeller, CaughtByPolice };
/// The `BubbleStatus` of a bubble's row.
enum class BubbleType { Idle = 1, Buy_Enough, Buy_Empty, Buy_Unlock, Debate_Failed };

/// One customer of the market: what kind it is, which stalls it visits, and how its bargain or theft stands. It is
/// shared between the manager, its walker and the windows, which may outlast its visit. Nothing of it is saved.
class MarketNPC {
public:
    enum class ENPCType {
        Normal,
        /// Bargains to buy for coins.
        Picky,
        /// Bargains to sell to the player.
        Sell,
        /// Bargains to buy for diamonds.
        Gem,
        Thief,
    };

    /// Making one counts it among the day's customers.
    MarketNPC(int npcId, std::vector<int> targetStalls);
    MarketNPC(int npcId, int targetStall, bool createByAd);

    /// The stall it heads for; -1 after the last.
    int targetStall() const;
    void SetTargetStall(int stallId) { m_TargetStalls = {stallId}; }
    const std::vector<int>& targetStalls() const { return m_TargetStalls; }
    void TriggerTargetStall(int stallid);
    bool IsTargetStallTriggered(int stallid) const { return m_IsTargetTriggered.GetOr(stallid); }

    bool IsDebating() const { return NpcType != ENPCType::Normal && DebateStatus == EDebateStatus::InDebate; }
    bool IsThief() const { return NpcType == ENPCType::Thief; }

    void AddStallItem(int id, int num) { StallItems[id] += num; }
    /// The loot's worth at list prices.
    int GetStallItemsWealth() const;

    int npcId;
    int currentTargetStallIndex = 0;
    /// A thief's loot: object id to count.
    OrderedMap<int, int> StallItems;
    /// A bargain's talk and number of goods.
    int ChatGroupID = 0;
    int ItemNumber = 0;
    ENPCType NpcType = ENPCType::Normal;
    EDebateStatus DebateStatus = EDebateStatus::Init;
    EThiefResult ThiefResult = EThiefResult::RunAway;
    /// Its walker, while the hall is shown.
    Ref<UIExhibitionNPC> UINpc;
    /// Brought by a video, and so not counted against the floor's limit.
    bool CreateByAd = false;

private:
    static void SaveNpcKey();

    std::vector<int> m_TargetStalls;
    OrderedMap<int, bool> m_IsTargetTriggered;
};

}  // namespace tide
