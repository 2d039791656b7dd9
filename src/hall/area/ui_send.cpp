/*
 * Shows who stands at a hall block or staff post and lets the player change it. SetData stores the
 * block ID and redraws; UpdateSendDetail looks the worker up by that ID and fills either the
 * worker's view or the empty one. The taps look the worker up again rather than keep a reference,
 * so they act on whoever stands there at that moment.
 */
#include "hall/area/ui_send.h"

#include "data/config/worker_tables.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/find.h"
#include "engine/text/text.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/detail/ui_worker_detail.h"
#include "workers/send/peddler_values.h"
#include "workers/send/ui_send_worker_list.h"
#include "workers/worker.h"
#include "workers/worker_face.h"
#include "workers/worker_manager.h"

namespace tide {

TIDE_COMPONENT(UISend);

void UISend::Describe(Fields& fields) {
    fields("txtSkill", txtSkill);
    fields("txtSell", txtSell);
    fields("txtSellEffect", txtSellEffect);
    fields("txtEQ", txtEQ);
    fields("txtEQEffect", txtEQEffect);
    fields("txtLevel", txtLevel);
    fields("txtName", txtName);
    fields("txtNoWorker", txtNoWorker);
    fields("txtSend", txtSend);
    fields("iconWorker", iconWorker);
    fields("spriteQuality", spriteQuality);
    fields("tfAddImage", tfAddImage);
    fields("tfNoWorker", tfNoWorker);
    fields("goAttribute", goAttribute);
    fields("btnSend", btnSend);
    fields("btnBgSend", btnBgSend);
    fields("sendGuideArea", m_sendGuideArea);
}

// Both button nodes are used without a null test, so the layout has to set them.
void UISend::OnAwake() {
    Require<Button>(*btnSend)->clicked.Add(Bind(this, &UISend::OnSendClick));
    Require<Button>(*btnBgSend)->clicked.Add(Bind(this, &UISend::OnBGClick));
}

// Drops a pending guide request before it redraws, so PrepareToGuide has to be called after
// SetData to have an effect.
void UISend::SetData(int blockID) {
    m_blockID = blockID;
    m_isPrepareToGuide = false;
    UpdateSendDetail();
}

void UISend::UpdateSendDetail() {
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    // Without a manager the slot is drawn as empty.
    const Ref<Worker> worker = workers ? workers->GetWorkerByBlockID(m_blockID) : nullptr;
    iconWorker->GetNode().SetActive(bool(worker));
    txtName->GetNode().SetActive(bool(worker));
    txtLevel->GetNode().SetActive(bool(worker));
    txtSkill->GetNode().SetActive(bool(worker));
    tfNoWorker->SetActive(!worker);
    tfAddImage->SetActive(!worker);
    if (worker) {
        ShowWorkerFace(*worker, *iconWorker, *spriteQuality, *txtName, *txtLevel, *txtSkill);
        // The selling values belong to peddlers alone; for other workers their group is hidden and
        // the texts in it are left as they were.
        const bool peddler = worker->GetWorkerType() == WorkerType::Peddler;
        goAttribute->SetActive(peddler);
        if (peddler) ShowPeddlerValues(*worker, *txtSell, *txtEQ, *txtSellEffect, *txtEQEffect);
        txtSend->SetText("换下");
    } else {
        goAttribute->SetActive(false);
        txtSend->SetText("安排");
        // An empty slot gets the sprite of quality 1, so that the frame of the last worker does
        // not stay behind.
        spriteQuality->SetSpriteName(UITools::GetQualitySprite(1));
        // Market blocks have positive IDs and staff posts are matched one by one. An ID that fits
        // none leaves the key null and the text unchanged.
        const char* key = m_blockID > 0                              ? "workerForMarket"
                          : m_blockID == WorkerBlock::kSecurityGuard ? "securityGuardForMarket"
                          : m_blockID == WorkerBlock::kCleaner       ? "cleanerForMarket"
                          : m_blockID == WorkerBlock::kCurator       ? "exhibitionForMarket"
                                                                     : nullptr;
        if (key) txtNoWorker->SetText(UITools::GetLanguage(key));
    }
    // Reads and clears the request in one step, so one PrepareToGuide leads to one check, made
    // after the slot is drawn.
    if (std::exchange(m_isPrepareToGuide, false)) CheckAddSendGuide();
}

// Adds a step to the ManagerWorker guide only while it is running; the step's click does the same
// as the send button.
void UISend::CheckAddSendGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoingMyGuide(NewbieGuideType::ManagerWorker)) return;
    guides->Add2DNewbieGuide(NewbieGuideType::ManagerWorker,
                             {.target = m_sendGuideArea, .clickAction = Bind(this, &UISend::OnSendClick)});
}

void UISend::OnSendClick() {
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    if (const Ref<Worker> worker = workers->GetWorkerByBlockID(m_blockID)) {
        // The ID is taken before the worker leaves the block, since the report below still needs
        // it.
        const int workerId = worker->WorkerID;
        workers->RemoveWorkerFromBlock(m_blockID, true);
        UpdateSendDetail();
        MarlowSdkUtilsReporterCommon::marlow_game_stallgoods(m_blockID, 4, workerId, 0);
        return;
    }
    UITools::OpenWindow<UISendWorkerList>(m_blockID);
}

// Unlike the send button, a tap here leaves the worker in place and opens the detail; an empty
// slot leads to the same list.
void UISend::OnBGClick() {
    if (const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByBlockID(m_blockID)) {
        return UIWorkerDetail::Open(worker->WorkerID);
    }
    UITools::OpenWindow<UISendWorkerList>(m_blockID);
}

}  // namespace tide
