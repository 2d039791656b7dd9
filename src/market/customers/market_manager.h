#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/module/module_singleton.h"
#include "hall/data_exhibition_hall.h"
#include "market/customers/market_npc.h"
#include "workers/data_worker.h"

namespace tide {

struct CfgBubbleTable;
struct CfgMarketEventTable;

/// Decides when customers come to the market, of which kind they are and where they go. It only announces them: the
/// hall gives each a walker, and hands it back through `RemoveMarketNPC`. It also catches thieves, and fails the
/// bargains of a stall that loses its goods or its worker.
class MarketManager final : public ModuleSingleton<MarketManager> {
public:
    using Customer = std::shared_ptr<MarketNPC>;

    /// The customers present who are not `Normal`, and those of them who pay in diamonds.
    struct DebateNpcCount {
        int all = 0;
        int gem = 0;
    };

    /// Preference keys: the customers made today, and the stamp of the last.
    static constexpr std::string_view MarketManagerCreateNpcSaveKey = "MarketManagerCreateNpcSaveKey";
    static constexpr std::string_view MarketManagerCreateNpc = "MarketManagerCreateNpc";

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// Customers come from now on, once the guide has taught how to stock a stall.
    void StartGenerate() { isStart = true; }
    /// These enter whatever the limits.
    void GenerateQueueNpcByAd(int addNpcCount) { createNpcCount += addNpcCount; }
    const std::vector<Customer>& GetMarketNpcList() const { return marketNpcList; }
    /// False when the customer is not present.
    bool RemoveMarketNPC(Customer npc);

    /// Throws for a stall that no block lists.
    int GetStallBlockID(int stallID) const { return stallID2BlockID.at(stallID); }
    /// The row of the player's level, or else the last.
    const CfgMarketEventTable& GetMarketEventConfig() const;
    /// A random bubble of that type; null when there is none.
    const CfgBubbleTable* GetBubble(BubbleType bubbleType) const;
    /// Zeroes the hall's counters when the date has changed.
    void CheckNewDay();

    // Bargains.

    bool HasAnyDebatingNpc() const { return GetInDebateNpcNumber() > 0; }
    int GetInDebateNpcNumber() const;
    DebateNpcCount GetDebateNpcNumber() const;
    /// The position of the next waiting bargainer after `index`, going round; -1 and null when there is none.
    int GetNextDebatingNpc(int index, Customer& npc) const;

    // Thieves.

    bool ShouldThiefBeSleep() const;
    bool HasAnyThief() const { return GetCurrentThief() != nullptr; }
    Customer GetCurrentThief() const;
    /// Whether a thief carries loot.
    bool NeedToShowThiefState() const;
    bool CanStealItem(const MarketNPC& npc) const;
    void CatchThiefBySeller(Customer npc);
    void CatchThiefByPolice(Customer npc);

private:
    void InitStall2Block();
    void InitCreateNpcSaveCount();

    void GenerateQueueNPC();
    void GenerateMarketNPC();
    void GenerateMarketNPCByAd();
    /// The seconds between customers once the day's limit is reached; 0 before.
    int IsOverDayliyLimit() const;
    int GetMarketNpcLimit() const;
    int GetMarketNpcCount() const;
    void Admit(bool createByAd);
    Customer CreateNPC(bool createByAd);
    void RestartDebateCoolDown();
    void SetNpcDebateEvent(MarketNPC& npc);
    /// Also notes the time, when it says yes.
    bool CanCreateThief();
    std::vector<int> GetStealStallList() const;

    bool CanGoOnBargaining(const MarketNPC& npc) const;
    void RefreshNpcDebateState();
    void OnHandleItemChangeEvent(const DataExhibitionHall::ExhibitionBoothItemChangeEvent& message);
    void OnHandleWorkerEvent(const DataWorker::WorkerSendStatusEvent& message);
    void OnNpcCreated(const DataExhibitionHall::CreateNPCEvent& message);
    void OnNpcDeleted(const DataExhibitionHall::MarketNPCDeleteEvent& message);
    void OnThiefSteal();

    Ref<DataExhibitionHall> _data;
    std::map<int, int> stallID2BlockID;
    bool isStart = false;
    int npcId = 0;
    std::vector<Customer> marketNpcList;

    /// The customers who wait outside, and the stamp at which the last joined them.
    int currentQueueNum = 0;
    int lastGenerateTime = 0;
    /// Seconds since one of them entered.
    float createInterval = 0;
    /// The same for those whom a video has bought.
    int createNpcCount = 0;
    float createIntervalByAd = 0;

    /// Seconds until the next bargainer may be made.
    float m_DebateNpcCD = 0;
    double m_LastThiefNpcCreationTime = 0;
};

}  // namespace tide
