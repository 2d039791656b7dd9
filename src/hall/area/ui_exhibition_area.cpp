/*
 * Fills the hall's floor with its market blocks, staff posts and museum wing, and keeps them up to
 * date. SetContent finds the block and stall nodes by name, fills blockList and subscribes to
 * events; later unlocks and level changes redraw the blocks through that list. The wing either
 * stands open from the start or is revealed by a timed chain from OnCollectionUnlock to
 * ShowMuseum, with m_revealing marking that it is under way. A small separate component handles
 * the notice button and its marks.
 */
#include "hall/area/ui_exhibition_area.h"

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "hall/area/ui_booth_block.h"
#include "hall/area/ui_exhibition_stand.h"
#include "hall/booth/ui_exhibition_booth.h"
#include "hall/data_exhibition_hall.h"
#include "hall/set_page_position_and_scale.h"
#include "hall/ui_exhibition_hall.h"
#include "market/customers/market_manager.h"
#include "publisher/notices/notice_manager.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/function_unlock_manager.h"
#include "ui/unlocks/ui_function_unlock.h"

namespace tide {
namespace {

constexpr float kMuseumGuideDelay = 0.2f;
// The reveal opens the wing about 1.2 seconds after the unlock event: 0.2 before the effect
// starts, then 1 while it shows.
constexpr float kUnlockShowDelay = 0.2f;
constexpr float kUnlockShowSeconds = 1;

}  // namespace

TIDE_COMPONENT(UIExhibitionArea);
TIDE_COMPONENT(UIExhibitionAreaNoticeBtn);

// Call it once per area: blocks are appended to blockList, which is not cleared first.
void UIExhibitionArea::SetContent(Ref<DataExhibitionHall> data, int id) {
    dataExhibitionHall = data;
    targetTable = &CfgExhibition::Get(id);
    SetUpMuseum();

    for (const CfgMarketblockTable& row : CfgMarketblock::Rows()) {
        const Ref<Node> blockNode = boothsContent->FindDescendant(fmt::format("Block_{}", row.Id));
        // A block missing from the scene is logged and left out together with its stalls, and the
        // rest go on.
        if (!blockNode) {
            GameLog::Error(fmt::format("无法找到指定地块:{}", row.Id));
            continue;
        }
        const Ref<UIBoothBlock> block = Require<UIBoothBlock>(*blockNode);
        // Has to precede AddBooth, since it clears the block's list of stalls.
        block->SetContent(row.Id);
        blockList.push_back(block);
        for (const int stall : row.StallList) {
            const Ref<Node> boothNode = boothsContent->FindDescendant(fmt::format("Booth_{}", stall));
            if (!boothNode) {
                GameLog::Error(fmt::format("无法找到指定摊位:{}", stall));
                continue;
            }
            const Ref<UIExhibitionBooth> booth = Require<UIExhibitionBooth>(*boothNode);
            booth->SetContent(stall);
            block->AddBooth(booth);
        }
    }
    // The staff posts get no stalls. They come last in blockList, so searches in list order reach
    // the market blocks first.
    for (const int post : {kGuardPost, kCleanerPost, kCuratorPost}) {
        const Ref<UIBoothBlock> block =
            Require<UIBoothBlock>(*boothsContent->FindDescendant(fmt::format("Block_{}", post)));
        block->SetContent(post);
        blockList.push_back(block);
    }

    const Ref<EventManager> bus = EventManager::Instance();
    bus->AddListener<DataExhibitionHall::MarketBlockUnlockEvent>(Bind(
        this,
        [this](const DataExhibitionHall::MarketBlockUnlockEvent& message) { OnBlockUnlock(message.unlockMarketID); }));
    // A new level can make a block buyable, so the blocks are redrawn.
    bus->AddListener<PlayerEvent::ExpChange>(this, &UIExhibitionArea::RefreshBlocks);
    bus->AddListener<PlayerEvent::LevelUnlock>(this, &UIExhibitionArea::RefreshBlocks);
    bus->AddListener<DataExhibitionHall::ExhibitionAreaUnlockEvent>(this, &UIExhibitionArea::OnCollectionUnlock);
}

void UIExhibitionArea::SetUpMuseum() {
    // Open, but not yet announced: the wing stays covered until the announcement closes and shows it opening.
    const bool open = UITools::GetUnlocked(UnlockType::Collection) &&
                      !FunctionUnlockManager::IsToBeAnnounced(UnlockType::Collection) && !IsAnnouncingMuseum();
    if (m_exhibitionsArea) m_exhibitionsArea->SetActive(open);
    if (m_exhibitsArea) m_exhibitsArea->SetActive(open);
    if (m_lockExhibitions) m_lockExhibitions->SetActive(!open);
    if (m_exhibitionAreaUnlockFX) m_exhibitionAreaUnlockFX->SetActive(false);
    // CheckMuseumGuide looks for an announcement window when the delay is over, not now.
    if (open) Tweens::After(this, kMuseumGuideDelay, Bind(this, &UIExhibitionArea::CheckMuseumGuide));
    const auto& rows = CfgValuableitem::Rows();
    for (int i = 0; i < static_cast<int>(m_exhibitionStands.size()) && i < rows.size(); ++i) {
        // The row names its stand counting from 1: 3 means m_exhibitionStands[2]. Numbers outside
        // the list are ignored.
        const int stand = rows[i].ExhibitionStandName;
        if (stand >= 1 && stand <= static_cast<int>(m_exhibitionStands.size()) && m_exhibitionStands[stand - 1])
            m_exhibitionStands[stand - 1]->InitExhibitionStand(rows[i]);
    }
    RefreshState();
}

// True while the announcement window exists and is about the museum; one for another feature does
// not count.
bool UIExhibitionArea::IsAnnouncingMuseum() {
    const Ref<UIFunctionUnlock> popup = UITools::GetWindow<UIFunctionUnlock>();
    return popup && popup->FunctionType() == UnlockType::Collection;
}

void UIExhibitionArea::CheckMuseumGuide() {
    // Holds back for an announcement of whatever feature, so that the guide does not start over
    // it.
    if (UITools::GetWindow<UIFunctionUnlock>()) return;
    if (!m_exhibitionStands.empty() && m_exhibitionStands.front())
        m_exhibitionStands.front()->CheckStartExhibitionGuide();
}

void UIExhibitionArea::RefreshState() {
    for (const Ref<UIExhibitionStand>& stand : m_exhibitionStands)
        if (stand) stand->RefreshExhibitionStand();
}

// Gives null for an unknown id, which RemoveBoothCoin relies on to do nothing.
Ref<UIBoothBlock> UIExhibitionArea::GetBoothBlock(int blockID) const {
    for (const Ref<UIBoothBlock>& block : blockList)
        if (block && block->BlockId() == blockID) return block;
    return nullptr;
}

void UIExhibitionArea::RemoveBoothCoin(int boothID) {
    // A stall is reached in two steps: the market manager names its block, and the block then
    // finds the stall among its own.
    if (const Ref<UIBoothBlock> block = GetBoothBlock(MarketManager::Instance()->GetStallBlockID(boothID)))
        block->RemoveBoothCoin(boothID);
}

void UIExhibitionArea::RemoveExhibitionStandCoin(int exhibitionID) {
    for (const Ref<UIExhibitionStand>& stand : m_exhibitionStands)
        if (stand && stand->GetExhibitionStandID() == exhibitionID) stand->RemoveCoin();
}

// Sends the guide to the first locked block in list order, and tells the caller whether there was
// one.
bool UIExhibitionArea::CheckUnlockBoothGuide() {
    for (const Ref<UIBoothBlock>& block : blockList) {
        if (!block || block->IsUnlocked()) continue;
        block->CheckUnlockBoothGuide();
        return true;
    }
    return false;
}

void UIExhibitionArea::ClickGround() {
    if (const Ref<UIExhibitionBooth> booth = UIExhibitionHall::SelectedBooth()) booth->SetSelect(false);
    UIExhibitionHall::SetSelectedBooth(nullptr);
    // The block has to be told before the shared selection is emptied, or its panel would stay
    // open with nothing left to close it.
    if (const Ref<UIBoothBlock> block = UIExhibitionHall::SelectedBlock()) block->SetSelect(false);
    UIExhibitionHall::SetSelectedBlock(nullptr);
}

void UIExhibitionArea::OpenVideoSelect() {
    UITools::OpenWindow("UIVideoSelect");
}

void UIExhibitionArea::OnBlockUnlock(int blockId) {
    for (const Ref<UIBoothBlock>& block : blockList) {
        if (!block) continue;
        // The blocks are all redrawn, since opening one can make another the next in line; stalls
        // are refreshed just in the block that opened.
        block->UpdateContent();
        if (block->BlockId() == blockId) block->UnlockBoothContent();
    }
}

void UIExhibitionArea::RefreshBlocks() {
    for (const Ref<UIBoothBlock>& block : blockList)
        if (block) block->UpdateContent();
}

void UIExhibitionArea::OnCollectionUnlock() {
    // Set before the delays begin, so that OnDisable can tell that a reveal is under way and
    // finish it at once.
    m_revealing = true;
    if (FunctionUnlockManager::Exists()) FunctionUnlockManager::Instance()->SetRevealing(true);
    SendMessage(SetPagePositionAndScale{.position = kMuseumView, .scale = kMuseumScale});
    Tweens::After(this, kUnlockShowDelay, Bind(this, [this] {
                      if (m_exhibitionAreaUnlockFX) m_exhibitionAreaUnlockFX->SetActive(true);
                      Tweens::After(this, kUnlockShowSeconds, Bind(this, &UIExhibitionArea::ShowMuseum));
                  }));
}

void UIExhibitionArea::OnDisable() {
    // A reveal cut short still opens the wing, and lets the announcements go on.
    if (m_revealing) OpenWing();
}

// Shared by the normal end of the reveal and by its interruption. Clearing the flag keeps a later
// OnDisable from opening the wing again.
void UIExhibitionArea::OpenWing() {
    m_revealing = false;
    if (FunctionUnlockManager::Exists()) FunctionUnlockManager::Instance()->SetRevealing(false);
    if (m_exhibitionAreaUnlockFX) m_exhibitionAreaUnlockFX->SetActive(false);
    if (m_exhibitionsArea) m_exhibitionsArea->SetActive(true);
    if (m_exhibitsArea) m_exhibitsArea->SetActive(true);
    if (m_lockExhibitions) m_lockExhibitions->SetActive(false);
}

void UIExhibitionArea::ShowMuseum() {
    OpenWing();
    // Goes to the first stand directly, without the check for an announcement window that
    // CheckMuseumGuide makes.
    if (!m_exhibitionStands.empty() && m_exhibitionStands.front())
        m_exhibitionStands.front()->CheckStartExhibitionGuide();
}

void UIExhibitionArea::Describe(Fields& fields) {
    fields("boothsContent", boothsContent);
    fields("stands", m_exhibitionStands);
    fields("exhibitsArea", m_exhibitsArea);
    fields("exhibitionsArea", m_exhibitionsArea);
    fields("lockExhibitions", m_lockExhibitions);
    fields("unlockFX", m_exhibitionAreaUnlockFX);
}

void UIExhibitionArea::DescribeActions(Actions& actions) {
    actions("ClickGround", &UIExhibitionArea::ClickGround);
    actions("OpenVideoSelect", &UIExhibitionArea::OpenVideoSelect);
}

void UIExhibitionAreaNoticeBtn::OnAwake() {
    // Without a notice manager the outline is switched off.
    const Ref<NoticeManager> notices = NoticeManager::Instance();
    if (OutLine) OutLine->SetActive(notices && notices->IsNewNotice());
}

void UIExhibitionAreaNoticeBtn::NoticeBtnClick() {
    UITools::OpenWindow("UINotice");
    // Opening the notices clears both marks, whether or not a notice was new.
    if (NoticeTips) NoticeTips->SetActive(false);
    if (OutLine) OutLine->SetActive(false);
}

void UIExhibitionAreaNoticeBtn::Describe(Fields& fields) {
    fields("noticeTips", NoticeTips);
    fields("outLine", OutLine);
}

void UIExhibitionAreaNoticeBtn::DescribeActions(Actions& actions) {
    actions("NoticeBtnClick", &UIExhibitionAreaNoticeBtn::NoticeBtnClick);
}

}  // namespace tide
