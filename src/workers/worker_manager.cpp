/*
 * Keeps a map from block to posted worker beside the worker data, so that a post can be looked up
 * without a search. The map is built from the workers' own TargetBlock at creation; afterwards
 * sending and removing change the map and the data together. Energy and experience pass straight
 * through to the data.
 */
#include "workers/worker_manager.h"

#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "market/customers/market_manager.h"
#include "platform/clock.h"
#include "workers/data_worker.h"

namespace tide {

void WorkerManager::OnCreate(const std::any&) {
    m_data = GetData<DataWorker>();
    InitBlockWorker();
}

void WorkerManager::InitBlockWorker() {
    for (const Ref<Worker>& worker : m_data->GetObtainedWokers()) {
        // Idle workers are left out, or they would all claim the entry of block 0.
        if (worker->IsBusy()) blockID2Worker[worker->TargetBlock] = worker;
    }
}

void WorkerManager::OnUpdate() {
    // The time passed on is measured from the last recovery's stamp, not from the timer's period,
    // so a late tick still counts in full.
    if (m_recoveryTimer.Update(Clock::Delta()))
        m_data->TimedEnergyRecovery(TimeUtil::GetNowUnixTimeSeconds() - m_data->GetLastRecoveryTimeStamp());
}

void WorkerManager::SendWorkerToBlock(int blockID, int workerID, bool isSendEvent) {
    const Ref<Worker> worker = m_data->GetWorker(workerID);
    if (!worker) return;
    // The entry is overwritten without sending a previous worker to idle, so the block must be
    // free.
    blockID2Worker[blockID] = worker;
    m_data->SentWorkerToBlock(blockID, workerID);
    if (isSendEvent) SendMessage(DataWorker::WorkerSendStatusEvent{blockID, workerID, true});
}

int WorkerManager::RemoveWorkerFromBlock(int blockID, bool isSendEvent) {
    const Ref<Worker> worker = GetWorkerByBlockID(blockID);
    if (!worker) return kNoWorker;
    blockID2Worker[blockID] = nullptr;
    m_data->SentWorkerToBlock(WorkerBlock::kIdle, worker->WorkerID);
    // The event carries the block from the argument, as the worker itself has been sent to idle by
    // now.
    if (isSendEvent) SendMessage(DataWorker::WorkerSendStatusEvent{blockID, worker->WorkerID, false});
    return worker->WorkerID;
}

void WorkerManager::RemoveWorkerFromWorkId(int workId) {
    const Ref<Worker> worker = m_data->GetWorker(workId);
    // Only a worker leaving a booth is announced; the end of a gathering run sends no event.
    if (worker && worker->IsBusy())
        RemoveWorkerFromBlock(worker->TargetBlock, worker->GetSendType() == SendType::Booth);
}

Ref<Worker> WorkerManager::GetWorkerByStallID(int stallID) const {
    return GetWorkerByBlockID(MarketManager::Instance()->GetStallBlockID(stallID));
}

bool WorkerManager::ChangeWorkerEloquenceByStallID(int stallid, int number) {
    const Ref<Worker> worker = GetWorkerByStallID(stallid);
    if (!worker) return false;
    // The number may be negative; SetEloquence keeps the sum between 0 and the cap.
    worker->SetEloquence(worker->Eloquence + static_cast<float>(number));
    return true;
}

void WorkerManager::AddWorkerEnergy(int workerID, int energyNum) {
    m_data->AddWorkerEnergy(workerID, energyNum);
}

void WorkerManager::AddWorkerExp(int workerID, int exp) {
    m_data->AddWorkerExp(workerID, exp);
}

void WorkerManager::ResetWorkerExp(int workerID) {
    m_data->ResetWorkerExpOfGuide(workerID);
}

}  // namespace tide
