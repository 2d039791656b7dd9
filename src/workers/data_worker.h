#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/save/data_base.h"
#include "platform/ordered_map.h"
#include "workers/worker.h"

namespace tide {

/// The saved workers that the player owns. They are never lost. An operation on a worker who is not owned does nothing.
class DataWorker final : public DataBase {
public:
    struct WorkerObtainEvent {
        int workerID = 0;
    };
    /// After every gain of experience, with or without a new level.
    struct WorkerExpChangeEvent {
        int workerID = 0;
        int beforeLevel = 0;
        int afterLevel = 0;
    };
    struct WorkerSkillLevelChangeEvent {
        int workerID = 0;
        int beforeLevel = 0;
        int afterLevel = 0;
    };
    struct WorkerSendStatusEvent {
        int blockID = 0;
        int workerID = 0;
        /// Posted, rather than taken off.
        bool bSend = false;
    };

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_Worker"; }

    /// In the order obtained.
    std::vector<Ref<Worker>> GetObtainedWokers() const;
    /// Whether an owned worker is such, without a list of them.
    bool AnyObtainedWorker(bool (*match)(const Worker&)) const;
    /// The ids of the owned workers that `keep` takes, in a stable sort by `before`.
    std::vector<int> GetSortedWorkerIds(const std::function<bool(const Worker&)>& keep,
                                        bool (*before)(const Worker&, const Worker&)) const;
    /// Null when not owned.
    Ref<Worker> GetWorker(int workerID) const;

    void ObtainWork(int workerID);
    void AddWorkerExp(int workerID, int exp);
    void ResetWorkerExpOfGuide(int workerID);
    /// The caller checks `Worker::CanSkillLevelUp` and pays.
    void SkillLevelUp(int workerID);
    /// For `WorkerManager`, through which all posting goes.
    void SentWorkerToBlock(int blockID, int workerID);
    void AddWorkerEnergy(int workerID, int energyNum);
    /// Gives every peddler the energy of so many seconds.
    void TimedEnergyRecovery(int count);
    int GetLastRecoveryTimeStamp() const { return lastRecoveryTimeStamp; }

private:
    void Members(SavedMembers& saved) override;
    void OnRead() override;

    OrderedMap<int, std::unique_ptr<Worker>> workers;
    int lastRecoveryTimeStamp = 0;
};

}  // namespace tide
