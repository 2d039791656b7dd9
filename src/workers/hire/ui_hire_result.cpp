/*
 * Presents the outcome of a draw on three cards turned up one by one, with a detailed view for a
 * drawn worker. Open hands the results to the window as its user data, and OnRefresh hides the
 * cards and starts Reveal. Reveal fills a card, shows it and, for a worker, opens UIWorkerAward
 * and polls once a frame until that window is closed or hidden. The handle m_reveal has to be
 * stopped before the cards are reused or the window closes, or an old run would go on writing
 * cards and opening windows.
 */
#include "workers/hire/ui_hire_result.h"

#include <any>

#include "data/config/object_tables.h"
#include "data/config/reward.h"
#include "data/config/worker_tables.h"
#include "data/player_event.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "ui/windows/window_manager.h"
#include "workers/worker.h"

namespace tide {
namespace {

constexpr std::string_view kWorkerFolder = "UITexture/IconWorker/";
constexpr float kCardSeconds = 0.4f;

void PlayUISound(std::string_view name) {
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/" + std::string(name));
}

/// Shown anew, so that its particles and spring play again.
void Replay(Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace

TIDE_COMPONENT(LotteryAward);
TIDE_WINDOW(UIHireResult);
TIDE_WINDOW(UIWorkerAward);

void LotteryAward::Describe(Fields& fields) {
    fields("txtName", m_txtName);
    fields("icon", m_icon);
    fields("quality", m_quality);
    fields("newMark", m_newMark);
    fields("txtNum", m_txtNum);
}

std::string_view LotteryAward::QualitySprite(int rarity) {
    switch (rarity) {
        case 2: return "item_quality2";
        case 3: return "item_quality3";
        default: return "item_quality1";
    }
}

// The lottery row names an item by id, and the item's own ItemType tells its kind; for a worker,
// SubType is the worker's id. Cards are reused between draws, so both branches set the new mark
// and the count. The row pointer must not be null.
void LotteryAward::SetData(const LotteryResult& result) {
    const CfgLotteryTable& row = *result.cfgLotteryTable;
    const CfgItemTable& item = CfgItem::Get(row.ItemType);
    m_txtName->SetText(item.ItemName);
    if (static_cast<ItemType>(item.ItemType) == ItemType::Worker) {
        const CfgWorkerTable& worker = CfgWorker::Get(item.SubType);
        m_quality->SetSpriteName(QualitySprite(worker.Rarity));
        ShowLateSprite(*m_icon, kWorkerFolder, worker.Icon);
        m_newMark->SetActive(result.isNew);
        m_txtNum->GetNode().SetActive(false);
    } else {
        m_quality->SetSpriteName(QualitySprite(item.Rarity));
        ShowLateSprite(*m_icon, kWorkerFolder, item.Icon);
        m_newMark->SetActive(false);
        m_txtNum->GetNode().SetActive(true);
        m_txtNum->SetText("×" + ToText(row.ItemNum));
    }
    PlayUISound("open_chest");
}

void UIHireResult::Open(const std::vector<LotteryResult>& results) {
    // With no interface at all, as when only the rules run, there is nowhere to show the cards; the draw has paid out.
    if (!WindowManager::Instance()->Root()) return;
    UITools::OpenWindow<UIHireResult>(results);
}

void UIHireResult::OnCreate() {
    OnClick("BtnClose", &UIHireResult::ClickClose);
    for (int i = 0; i < 3; ++i) m_cards[i] = Find<LotteryAward>(Format("LotteryAward{0}", i + 1));
    m_ribbon = Find("FX_ui_caidai");
}

void UIHireResult::OnRefresh() {
    Replay(*m_ribbon);
    for (const Ref<LotteryAward>& card : m_cards) card->GetNode().SetActive(false);
    m_reveal.Stop();
    m_reveal = StartRoutine(Reveal(UserData<std::vector<LotteryResult>>()));
}

// The results are taken by value because the routine outlives the call that starts it; its own
// copy stays valid across the waits.
Routine UIHireResult::Reveal(std::vector<LotteryResult> results) {
    // Results past the third have no card and are not shown, while a draw of one leaves the other
    // two cards hidden.
    for (std::size_t k = 0; k < results.size() && k < m_cards.size(); ++k) {
        m_cards[k]->SetData(results[k]);
        m_cards[k]->GetNode().SetActive(true);
        const CfgItemTable& item = CfgItem::Get(results[k].cfgLotteryTable->ItemType);
        if (static_cast<ItemType>(item.ItemType) == ItemType::Worker) {
            UIWorkerAward::Open(item.SubType, results[k].isNew);
            while (true) {
                const Ref<UIWorkerAward> award = UITools::GetWindow<UIWorkerAward>();
                // A window that exists but is not yet prepared keeps the wait going; testing
                // visibility alone would take it for closed and turn up the next card too early.
                if (!award || (award->IsPrepare() && !award->Visible())) break;
                co_await NextFrame{};
            }
        }
        co_await Seconds(kCardSeconds);
    }
}

void UIHireResult::ClickClose() {
    // The reveal is stopped first: closing the worker's window is just what it waits for, so a
    // running one would go on to the next card.
    m_reveal.Stop();
    UITools::CloseWindow<UIWorkerAward>();
    SendMessage(PlayerEvent::CheckStartManagerWorkerGuide{});
    Close();
}

void UIWorkerAward::Open(int workerId, bool isNew) {
    UITools::OpenWindow<UIWorkerAward>(std::vector<std::any>{workerId, isNew});
}

void UIWorkerAward::OnCreate() {
    OnClick("BtnClose", &UIWorkerAward::Close);
    m_workerPic = Find<Image>("WorkerPic");
    m_txtDesc = Find<Text>("TxtDesc");
    m_txtSell = Find<Text>("TxtSell");
    m_txtEloquence = Find<Text>("TxtEloquence");
    m_txtEQ = Find<Text>("TxtEQ");
    m_txtEnergy = Find<Text>("TxtEnergy");
    m_imgType = Find<UISprite>("ImgType");
    m_imgQuality = Find<UISprite>("ImgQuality");
    m_txtName = Find<Text>("TxtName");
    m_txtDismiss = Find<Text>("TxtDismiss");
    m_attribute = Find("Attribute");
    m_skillTitle = Find("SkillTitle");
    m_ribbon = Find("FX_ui_caidai");
    m_rarityEffects = {Find("FX_ui_yuangonghuode"), Find("FX_ui_yuangonghuode01"), Find("FX_ui_yuangonghuode02")};
}

void UIWorkerAward::OnRefresh() {
    Replay(*m_ribbon);
    PlayUISound("get_new_hero01");
    // The casts need exactly the types that Open packs, an int and then a bool; another type
    // throws.
    const auto& data = UserData<std::vector<std::any>>();
    UpdateWorkInfo(std::any_cast<int>(data.at(0)), std::any_cast<bool>(data.at(1)));
}

void UIWorkerAward::UpdateWorkInfo(int workerID, bool isNew) {
    const CfgWorkerTable& worker = CfgWorker::Get(workerID);
    ShowLateSprite(*m_workerPic, kWorkerFolder, worker.WorkerPic);
    m_imgType->SetSpriteName(static_cast<WorkerType>(worker.WorkerType) == WorkerType::Peddler
                                 ? "icon_avt_Attributes3_Image"
                                 : "icon_avt_Attributes4_Image");
    m_imgQuality->SetSpriteName(UITools::GetWorkerQualitySprite(worker.Rarity));
    m_txtDismiss->GetNode().SetActive(!isNew);
    if (!isNew) {
        m_txtDismiss->SetText(
            Format("该员工已聘用，现分解为{0}*{1}", CfgItem::Get(worker.DecomposeType).ItemName, worker.DecomposeNum));
    }
    // Only the first skill's first effect is described. The row must list at least one skill,
    // since at(0) throws on an empty list.
    const CfgSkillTable& skill = CfgSkill::Get(worker.SkillIdList.at(0));
    m_txtDesc->SetText(CfgSkilleffect::Get(skill.EffectId01).SkillDes);
    m_txtName->SetText(worker.WorkerName);
    // Rarity 1 lights effect 0 and rarity 3 lights effect 2; a rarity outside 1 to 3 lights none.
    for (int i = 0; i < 3; ++i) m_rarityEffects[i]->SetActive(worker.Rarity == i + 1);

    const bool hasAttributes = worker.WorkerAttrIdList.size() == 4;
    m_attribute->SetActive(hasAttributes);
    m_skillTitle->SetActive(!hasAttributes);
    if (!hasAttributes) return;
    // The order is that of the ids in WorkerAttrIdList, with EQ second and eloquence third.
    const std::array<Ref<Text>, 4> texts{m_txtSell, m_txtEQ, m_txtEloquence, m_txtEnergy};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const CfgWorkerattrTable& attr = CfgWorkerattr::Get(worker.WorkerAttrIdList[i]);
        // The value shown is the base plus one step of growth: 20 and 3 give 23.
        texts[i]->SetText(ToText(attr.AttrNum + attr.AttrGrowth));
    }
}

}  // namespace tide
