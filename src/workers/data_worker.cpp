/*
 * Keeps the owned workers in a map from id to worker and raises their experience, skill and
 * energy. Other code reads them through GetWorker and the list queries; the changing methods look
 * the worker up, alter it and mark the data dirty, and several then send an event that carries the
 * outcome. OnRead tidies the map after loading, so that the entries left have both a worker and a
 * row in the worker table.
 */
#include "workers/data_worker.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/worker_tables.h"
#include "data/save/data_manager.h"
#include "engine/core/maths.h"
#include "framework/time/time_util.h"
#include "framework/util/game_log.h"
#include "hub/tasks/task_event.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"

namespace tide {
namespace {

// The numbers go out in the report as they are, so they must keep their meaning.
enum class Raised { Level = 0, Skill = 1 };

void ReportRaise(int workerID, Raised what, int newLevel) {
    MarlowSdkUtilsReporterCommon::marlow_game_worker(workerID, static_cast<int>(what), newLevel);
}

}  // namespace

TIDE_RECORD(DataWorker, 16);

void DataWorker::Members(SavedMembers& saved) {
    saved("workers", workers);
    saved("lastRecoveryTimeStamp", lastRecoveryTimeStamp);
}

void DataWorker::OnRead() {
    for (const int id : workers.Keys()) {
        if (workers.at(id) && CfgWorker::Has(id)) {
            // The map key decides the id and overwrites whatever the loaded worker holds.
            workers.at(id)->WorkerID = id;
        } else {
            GameLog::Warning(fmt::format("The saved worker {} no longer exists", id));
            workers.erase(id);
        }
    }
}

std::vector<Ref<Worker>> DataWorker::GetObtainedWokers() const {
    std::vector<Ref<Worker>> owned;
    for (const auto& [id, worker] : workers) owned.emplace_back(*worker);
    return owned;
}

bool DataWorker::AnyObtainedWorker(bool (*match)(const Worker&)) const {
    for (const auto& [id, worker] : workers) {
        if (match(*worker)) return true;
    }
    return false;
}

std::vector<int> DataWorker::GetSortedWorkerIds(const std::function<bool(const Worker&)>& keep,
                                                bool (*before)(const Worker&, const Worker&)) const {
    std::vector<Ref<Worker>> kept;
    for (const Ref<Worker>& worker : GetObtainedWokers()) {
        if (keep(*worker)) kept.push_back(worker);
    }
    // Workers that rank equal keep the order in which they were obtained.
    std::ranges::stable_sort(kept, [before](const Ref<Worker>& a, const Ref<Worker>& b) { return before(*a, *b); });
    std::vector<int> ids;
    ids.reserve(kept.size());
    for (const Ref<Worker>& worker : kept) ids.push_back(worker->WorkerID);
    return ids;
}

Ref<Worker> DataWorker::GetWorker(int workerID) const {
    const auto* found = workers.TryGet(workerID);
    return found ? found->get() : nullptr;
}

// An id without a table row is ignored. The worker is stored before the events go out, so a
// listener can already look it up.
void DataWorker::ObtainWork(int workerID) {
    const CfgWorkerTable* row = CfgWorker::TryFind(workerID);
    if (!row) return;
    auto worker = std::make_unique<Worker>(workerID);
    worker->Init();
    workers.emplace(workerID, std::move(worker));
    SetDirty();
    SendMessage(WorkerObtainEvent{.workerID = workerID});
    SendMessage(TaskEvent::ObtainWorker{.workerRarity = row->Rarity});
}

// One gain may cross several levels. If level 1 costs 100 and level 2 costs 150, a level 1 worker
// with no experience who is given 270 ends at level 3 with 20 left.
void DataWorker::AddWorkerExp(int workerID, int exp) {
    const Ref<Worker> worker = GetWorker(workerID);
    if (exp <= 0 || !worker) return;
    const int beforeLevel = worker->Level;
    // The sum is made in double because two large ints could overflow.
    worker->Exp = ToInt(static_cast<double>(worker->Exp) + exp);
    while (!worker->IsMaxLevel() && worker->GetLevelUpNeedExp() <= 0) {
        // The cost is that of the level being left, so it comes off before the level goes up.
        worker->Exp -= CfgWorkerlevel::Get(worker->Level).LevelUpNeedExp;
        ++worker->Level;
        SendMessage(TaskEvent::UpgradeWorker{});
    }
    SetDirty();
    if (worker->Level != beforeLevel) ReportRaise(workerID, Raised::Level, worker->Level);
    // Sent once per gain, whereas the task event above goes out once per level.
    SendMessage(WorkerExpChangeEvent{.workerID = workerID, .beforeLevel = beforeLevel, .afterLevel = worker->Level});
}

void DataWorker::ResetWorkerExpOfGuide(int workerID) {
    const Ref<Worker> worker = GetWorker(workerID);
    if (!worker) {
        GameLog::Log("无效员工ID");
        return;
    }
    // No event follows this reset, so listeners are not told of it.
    worker->Exp = 0;
    worker->Level = 1;
    SetDirty();
}

void DataWorker::SkillLevelUp(int workerID) {
    const Ref<Worker> worker = GetWorker(workerID);
    if (!worker) return;
    const int level = ++worker->SkillLevel;
    ReportRaise(workerID, Raised::Skill, level);
    SetDirty();
    SendMessage(WorkerSkillLevelChangeEvent{.workerID = workerID, .beforeLevel = level - 1, .afterLevel = level});
}

void DataWorker::SentWorkerToBlock(int blockID, int workerID) {
    if (const Ref<Worker> worker = GetWorker(workerID)) worker->TargetBlock = blockID;
    SetDirty();
}

void DataWorker::AddWorkerEnergy(int workerID, int energyNum) {
    if (const Ref<Worker> worker = GetWorker(workerID)) worker->AddEnergy(static_cast<float>(energyNum));
    SetDirty();
}

void DataWorker::TimedEnergyRecovery(int count) {
    // The count is negative after the clock was set back, which must cost nothing.
    const float energy = Constants().EnergyRecover * static_cast<float>(std::max(count, 0));
    for (const auto& [id, worker] : workers) worker->AddEnergy(energy);
    // The stamp moves to the present even for a count of zero or less, so one left ahead by a
    // clock set back is corrected too.
    lastRecoveryTimeStamp = TimeUtil::GetNowUnixTimeSeconds();
    SetDirty();
}

}  // namespace tide
