/*
 * Turns a reward into changes of the player, energy, worker or fish market records. ClaimReward
 * picks the branch by item type, and resources are then split again by item id. A list is granted
 * one by one in order, so a later reward meets the records as the earlier ones left them.
 */
#include "data/rewards/reward_manager.h"

#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/energy/energy_manager.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"

namespace tide {
namespace {

void ClaimResource(const Reward& reward, std::string_view reason, std::string_view subReason) {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    switch (reward.ItemId) {
        case ItemId::COIN: player->AddCoins(reward.Num, reason, subReason); break;
        case ItemId::ENERGY: EnergyManager::Instance()->AddEnergy(reward.Num, false, reason, subReason); break;
        case ItemId::EXP: player->AddExp(reward.Num, reason, subReason); break;
        case ItemId::DIAMOND: player->AddDiamond(reward.Num, reason, subReason); break;
        // A resource id outside these four changes nothing and shows no tip, unlike an unknown
        // item type in ClaimReward.
        default: break;
    }
}

/// A worker who is owned already turns into items.
void ClaimWorker(int cardId) {
    // The reward names a card, not a worker: the card's SubType is the key into the worker table.
    // If either row is absent, nothing is granted.
    const CfgItemTable* card = CfgItem::Find(cardId);
    const CfgWorkerTable* worker = card ? CfgWorker::Find(card->SubType) : nullptr;
    if (!worker) return;
    const Ref<DataWorker> workers = GetData<DataWorker>();
    if (workers->GetWorker(worker->Id)) {
        GetData<DataPlayer>()->AddItem(worker->DecomposeType, worker->DecomposeNum);
    } else {
        workers->ObtainWork(worker->Id);
    }
}

}  // namespace

void RewardManager::ClaimReward(const Reward& reward, std::string_view reason, std::string_view subReason) {
    switch (reward.ItemType) {
        case ItemType::Res: ClaimResource(reward, reason, subReason); break;
        // Adds to the item count under the reward's id. The level's experience grows through
        // AddExp instead, for a Res reward with ItemId::EXP.
        case ItemType::EXP:
        case ItemType::WorkerFragment: GetData<DataPlayer>()->AddItem(reward.ItemId, reward.Num); break;
        case ItemType::Worker: ClaimWorker(reward.ItemId); break;
        case ItemType::Object:
            GetData<DataFishMarket>()->ReqStoreObjects({{reward.ItemId, reward.Num}}, reason, subReason);
            break;
        default: UITools::ShowTips("UICode_NotFindReward"); break;
    }
}

void RewardManager::ClaimRewards(const std::vector<Reward>& rewards, std::string_view reason) {
    for (const Reward& reward : rewards) ClaimReward(reward, reason);
}

}  // namespace tide
