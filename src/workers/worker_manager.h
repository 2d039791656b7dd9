#pragma once

#include "framework/module/module_singleton.h"
#include "framework/time/timer.h"
#include "platform/ordered_map.h"
#include "workers/worker.h"

namespace tide {

class DataWorker;

/// Posts workers and knows who is where: one worker to a block. It also lets the peddlers' energy recover.
class WorkerManager final : public ModuleSingleton<WorkerManager> {
public:
    static constexpr int kNoWorker = -1;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// The worker must be idle: a previous post is not cleared.
    void SendWorkerToBlock(int blockID, int workerID, bool isSendEvent);
    /// Gives the id of the worker who was there, or `kNoWorker`.
    int RemoveWorkerFromBlock(int blockID, bool isSendEvent);
    void RemoveWorkerFromWorkId(int workId);

    /// These two give null for nobody.
    Ref<Worker> GetWorkerByBlockID(int blockID) const { return blockID2Worker.GetOr(blockID); }
    Ref<Worker> GetWorkerByStallID(int stallID) const;
    bool HasAnyPolice() const { return bool(GetWorkerByBlockID(WorkerBlock::kSecurityGuard)); }
    /// A block whose worker was taken off stays in the map, with null.
    const OrderedMap<int, Ref<Worker>>& GetBlockWorkers() const { return blockID2Worker; }

    /// False when nobody is posted at the stall.
    bool ChangeWorkerEloquenceByStallID(int stallid, int number);
    void AddWorkerEnergy(int workerID, int energyNum);
    void AddWorkerExp(int workerID, int exp);
    void ResetWorkerExp(int workerID);

private:
    void InitBlockWorker();

    Ref<DataWorker> m_data;
    OrderedMap<int, Ref<Worker>> blockID2Worker;
    Timer m_recoveryTimer = Timer::CreatePepeatTimer(0, 1);
};

}  // namespace tide
