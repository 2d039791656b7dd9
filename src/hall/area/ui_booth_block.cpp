/*
 * Runs the look and the clicks of one block in the hall. SetContent ties the component to an id
 * and subscribes it to worker events; UpdateContent then redraws it from the hall's data and the
 * player's level, and runs again on selection and when a worker is posted. Clicking the posting
 * button makes this the hall's selected block and opens its panel. Buying is left to the UIBuild
 * window; the block just decides whether to open it.
 */
#include "hall/area/ui_booth_block.h"

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/market_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hall/area/ui_build.h"
#include "hall/area/ui_send.h"
#include "hall/booth/ui_exhibition_booth.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "level/battle_event.h"
#include "platform/format.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kFirstBlock = 1001;
constexpr int kFirstBlockLevel = 1003;
/// Where a guide puts the content so that the block's rect comes to the screen (the floor plan decides where).
constexpr Vec2 kGuideOffset{352, -650};

int PlayerLevel() {
    return static_cast<int>(GetData<DataPlayer>()->GetPlayerLevelData().x);
}

}  // namespace

TIDE_COMPONENT(UIBoothBlock);

void UIBoothBlock::SetContent(int id) {
    blockId = id;
    // Drops the stalls of an earlier id, so AddBooth has to come after this call.
    boothList.clear();
    if (btnSend) {
        if (const Ref<Button> button = btnSend->Get<Button>())
            button->clicked.Add(Bind(this, &UIBoothBlock::OnBtnSendClick));
    }
    if (uiGroup) uiGroup->SetActive(true);
    if (uiSend) {
        uiSend->SetData(blockId);
        uiSend->GetNode().SetActive(bSelected);
    }
    UpdateContent();
    if (FXLevelUp) FXLevelUp->SetActive(false);
    const Ref<EventManager> bus = EventManager::Instance();
    bus->AddListener<DataWorker::WorkerSendStatusEvent>(this, &UIBoothBlock::OnWorkerPosted);
    bus->AddListener<DataWorker::WorkerExpChangeEvent>(
        Bind(this, [this](const DataWorker::WorkerExpChangeEvent& change) {
            OnWorkerExpChange(change.workerID, change.beforeLevel, change.afterLevel);
        }));
    bus->AddListener<BattleEvent::CheckAddPlaceWorkerGuide>(Bind(
        this, [this](const BattleEvent::CheckAddPlaceWorkerGuide& message) { OnPlaceWorkerGuide(message.blockID); }));
}

void UIBoothBlock::UpdateContent() {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    // An id of zero or less counts as open without asking the hall, and so needs no row in the
    // block table here.
    if (blockId <= 0 || hall->IsMarketBlockUnlock(blockId)) {
        isUnlocked = true;
        if (unlockBooth) unlockBooth->SetActive(false);
        if (unlockButton) unlockButton->SetActive(false);
        if (uiSend) uiSend->UpdateSendDetail();
        // Even on an open block, the posting button and imgAdd stay hidden until the staff feature
        // is unlocked.
        const bool staffOpen = UITools::GetUnlocked(UnlockType::Employee);
        if (btnSend) btnSend->SetActive(staffOpen);
        if (imgAdd) imgAdd->SetActive(staffOpen);
        return;
    }
    isUnlocked = false;
    cfgMarketblockTable = &CfgMarketblock::Get(blockId);
    if (btnSend) btnSend->SetActive(false);
    if (imgAdd) imgAdd->SetActive(false);
    const int level = PlayerLevel();
    const auto setSprite = [this](std::string_view sprite) {
        if (!unlockImage) return;
        if (const Ref<UISprite> swap = unlockImage->GetNode().Get<UISprite>()) swap->SetSpriteName(sprite);
    };
    if (level < cfgMarketblockTable->NeedPlayerLevel) {
        // Below the needed level, just the next block in line names that level. With
        // NeedPlayerLevel 5 and the player at 4 it reads "5级"; the blocks beyond it show the plain
        // locked state.
        if (hall->GetNextUnlockIndex() == blockId) {
            if (unlockButton) unlockButton->SetActive(true);
            if (unlockCostText) {
                unlockCostText->GetNode().SetActive(true);
                unlockCostText->SetText(Format("{0}级", cfgMarketblockTable->NeedPlayerLevel));
            }
            setSprite("icon_level_Image");
            if (m_boothAnimator) m_boothAnimator->Play("Default");
            GetNode().SetActive(true);
        } else {
            if (unlockBooth) unlockBooth->SetActive(true);
            if (unlockButton) unlockButton->SetActive(false);
        }
        return;
    }
    // The level suffices, so the block can be bought whether or not it is next in line: the level
    // text gives way to the unlock picture.
    if (unlockButton) unlockButton->SetActive(true);
    if (unlockCostText) unlockCostText->GetNode().SetActive(false);
    setSprite("icon_unlock_Image");
    if (m_boothAnimator) m_boothAnimator->Play("NeedUnLock");
    GetNode().SetActive(true);
}

void UIBoothBlock::OnBtnSendClick() {
    // The old block is deselected first. It may be this same one, and the other order would then
    // close the panel just opened.
    if (const Ref<UIBoothBlock> selected = UIExhibitionHall::SelectedBlock()) selected->SetSelect(false);
    UIExhibitionHall::SetSelectedBlock(this);
    SetSelect(true);
}

void UIBoothBlock::SetSelect(bool bSelect) {
    bSelected = bSelect;
    if (uiSend) uiSend->GetNode().SetActive(bSelect);
    if (!bSelect) return;
    UpdateContent();
    // UpdateContent refreshes the panel only for an open block and returns early for a locked one,
    // so it is done here as well.
    if (uiSend) uiSend->UpdateSendDetail();
}

void UIBoothBlock::UnlockBlock() {
    const CfgMarketblockTable& row = CfgMarketblock::Get(blockId);
    // The first block also waits for progress in the levels: at LevelId 1002 it gives the tip
    // however high the player's level is, and from 1003 on the player's level decides.
    if (blockId == kFirstBlock && GetData<DataLevel>()->LevelId < kFirstBlockLevel) {
        UITools::ShowTips("请先通关关卡1-2解锁");
    } else if (PlayerLevel() >= row.NeedPlayerLevel) {
        // Nothing is paid here; the window takes the id and does the buying.
        UITools::OpenWindow<UIBuild>(blockId);
    } else {
        UITools::ShowTips("等级不够，无法解锁!");
    }
}

void UIBoothBlock::UnlockBoothContent() {
    for (const Ref<UIExhibitionBooth>& booth : boothList) {
        if (!booth) continue;
        booth->UpdateBoothContent();
        booth->ShowUnlockEffect();
    }
}

void UIBoothBlock::RemoveBoothCoin(int boothID) {
    for (const Ref<UIExhibitionBooth>& booth : boothList) {
        if (booth && booth->BoothID() == boothID) return booth->RemoveCoin();
    }
}

void UIBoothBlock::CheckUnlockBoothGuide() {
    // Moves the content opposite to the block's own place: a block at (100, 200) asks for (-452,
    // 450).
    if (const Ref<UIHallPage> page = GetNode().GetInParents<UIHallPage>())
        page->SetContentGuidePos(-(GetNode().GetRect().AnchoredPosition() + kGuideOffset));
    NewbieGuideManager::Instance()->Start2DNewbieGuide(
        NewbieGuideType::UnlockBooth,
        {.target = m_unlockBoothGuideArea, .clickAction = Bind(this, &UIBoothBlock::UnlockBlock)});
}

void UIBoothBlock::OnWorkerPosted() {
    UpdateContent();
}

void UIBoothBlock::OnWorkerExpChange(int workerID, int beforeLevel, int afterLevel) {
    // Experience gained within a level shows nothing.
    if (beforeLevel == afterLevel || !FXLevelUp) return;
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    const Ref<Worker> worker = workers ? workers->GetWorkerByBlockID(blockId) : nullptr;
    // The event is not addressed to one block, so it is matched against the worker posted on this
    // one, and the effect is kept to the home state.
    if (!worker || worker->WorkerID != workerID || !FsmManager::Instance()->IsInHome()) return;
    // Off and on again, so that an effect still showing is activated anew.
    FXLevelUp->SetActive(false);
    FXLevelUp->SetActive(true);
}

void UIBoothBlock::OnPlaceWorkerGuide(int blockID) {
    if (blockID != blockId) return;
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // Adds its step only while this guide is already running; it does not start the guide, as
    // CheckUnlockBoothGuide does.
    if (!guides->IsDoingMyGuide(NewbieGuideType::ManagerWorker)) return;
    if (uiSend) uiSend->PrepareToGuide();
    // The guide's click runs the same handler as the posting button, so it selects the block and
    // opens the panel.
    guides->Add2DNewbieGuide(NewbieGuideType::ManagerWorker,
                             {.target = m_placeWorkerGuide, .clickAction = Bind(this, &UIBoothBlock::OnBtnSendClick)});
}

void UIBoothBlock::Describe(Fields& fields) {
    fields("unlockCostText", unlockCostText);
    fields("unlockButton", unlockButton);
    fields("unlockImage", unlockImage);
    fields("unlockBooth", unlockBooth);
    fields("unlockGuideArea", m_unlockBoothGuideArea);
    fields("animator", m_boothAnimator);
    fields("btnSend", btnSend);
    fields("uiSend", uiSend);
    fields("fxLevelUp", FXLevelUp);
    fields("placeWorkerGuide", m_placeWorkerGuide);
    fields("uiGroup", uiGroup);
    fields("imgAdd", imgAdd);
}

void UIBoothBlock::DescribeActions(Actions& actions) {
    actions("UnlockBlock", &UIBoothBlock::UnlockBlock);
}

}  // namespace tide
