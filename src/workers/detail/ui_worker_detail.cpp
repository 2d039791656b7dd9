/*
 * Shows one worker at a time, with portrait, attributes, experience items and skill, and lets the
 * player step through a list. Open packs its arguments, OnRefresh unpacks them, and Show picks the
 * worker and has UpdateWorkerInfo load m_cfg and m_worker, which the page refreshes then read.
 * Spending goes out to the worker data, whose change events come back to redraw the page. The
 * experience cells spend items by themselves, and the star widgets supply the points that OnUpdate
 * joins with lines. The guide steps form a chain from OnRefresh to ClickArrange.
 */
#include "workers/detail/ui_worker_detail.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>

#include "data/config/object_tables.h"
#include "data/config/reward.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "hall/data_exhibition_hall.h"
#include "hall/ui_exhibition_hall.h"
#include "level/battle_event.h"
#include "platform/clock.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/touch/ui_custom_button.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/hire/ui_hire.h"
#include "workers/list/ui_worker_list.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr std::string_view kWorkerFolder = "UITexture/IconWorker/";
constexpr std::string_view kItemFolder = "UITexture/IconSeafood/";
constexpr int kDetailGuideStep = 12102;
constexpr float kGuideWaitSeconds = 0.1f;
// Matched by position with the cells ExpItem1 to ExpItem3, so the order here decides which item a
// cell spends.
constexpr std::array kExpItems{ItemId::WorkerEXP1, ItemId::WorkerEXP2, ItemId::WorkerEXP3};
constexpr Color kNotOwnedTint{0, 0, 0, 0.6666667f};

void PlayUISound(std::string_view name) {
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/" + std::string(name));
}

// A whole of zero gives an empty bar instead of a division by zero: 3 of 4 is 0.75, 3 of 0 is 0.
// The result is not capped, so 12 of 10 is 1.2.
float Fraction(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

// Switching on an effect that is already on would not restart it, so it goes off first.
void Replay(Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace

TIDE_COMPONENT(UIWorkerLevelUpCost);
TIDE_COMPONENT(UIAttributeStarLevel);
TIDE_WINDOW(UIWorkerDetail);

// The experience item cell.

void UIWorkerLevelUpCost::Describe(Fields& fields) {
    fields("txtName", m_txtName);
    fields("button", m_button);
    fields("icon", m_icon);
    fields("txtNum", m_txtNum);
    fields("effect", m_effect);
    fields("guideArea", m_guideArea);
}

// A click uses one item at once. The long press merely sets a flag, and OnUpdate repeats the use
// while the flag stays set.
void UIWorkerLevelUpCost::OnAwake() {
    m_button->onLongPressStart.Add(Bind(this, [this] { m_pressing = true; }));
    m_button->onLongPressEnd.Add(Bind(this, [this] { m_pressing = false; }));
    m_button->clicked.Add(Bind(this, &UIWorkerLevelUpCost::DoPress));
}

// Runs again when the level page is refreshed below the top level, and so also cuts off a use
// effect that is still showing.
void UIWorkerLevelUpCost::SetData(int itemID, int workerID) {
    m_itemID = itemID;
    m_workerID = workerID;
    const CfgItemTable& item = CfgItem::Get(itemID);
    m_txtName->SetText(item.ItemName);
    ShowLateSprite(*m_icon, kItemFolder, item.Icon);
    RefreshCount();
    m_effect->SetActive(false);
}

void UIWorkerLevelUpCost::OnUpdate() {
    // The time runs on while the button is up, so the first repeat of a hold may come at once.
    m_time += Clock::Delta();
    if (!m_pressing || m_time < kRepeatSeconds) return;
    // The remainder is dropped, so one long frame leads to a single use and not to a burst of
    // them.
    m_time = 0;
    DoPress();
}

// True when an item was turned into experience. The worker is checked before the item is taken, so
// nothing is spent on a worker who is not owned or is at the top level.
bool UIWorkerLevelUpCost::Spend() {
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(m_workerID);
    if (!worker || worker->IsMaxLevel()) return false;
    if (!GetData<DataPlayer>()->CostItem(m_itemID, 1)) return false;
    WorkerManager::Instance()->AddWorkerExp(m_workerID, CfgItem::Get(m_itemID).UseNum);
    return true;
}

void UIWorkerLevelUpCost::DoPress() {
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(m_workerID);
    // Tested here as well as in Spend to tell the failures apart: the tip about a missing item
    // must not show for a worker at the top level.
    if (worker && !worker->IsMaxLevel()) {
        if (Spend()) {
            UITools::ShowTipsText(Format("经验+{0}", CfgItem::Get(m_itemID).UseNum));
            // Comes after Spend, since a refresh of the level page brought on by the gain calls
            // SetData, which hides this effect.
            Replay(*m_effect);
            PlayUISound("heal");
        } else {
            UITools::ShowTipsText("你当前没有此物品哦");
        }
    }
    RefreshCount();
}

// The guide's press gives no tip, sound or effect. A failure is logged but not returned, so the
// guide moves on regardless.
void UIWorkerLevelUpCost::DoPressForGuide() {
    if (!Spend()) GameLog::Error("新手引导消耗道具出错");
    RefreshCount();
}

void UIWorkerLevelUpCost::ShowUseItemFX(bool show) {
    m_effect->SetActive(show);
}

void UIWorkerLevelUpCost::RefreshCount() {
    m_txtNum->SetText(ToText(GetData<DataPlayer>()->GetItem(m_itemID)));
}

// The grade stars.

void UIAttributeStarLevel::Describe(Fields& fields) {
    fields("star1", stars[0]);
    fields("star2", stars[1]);
    fields("star3", stars[2]);
    fields("star4", stars[3]);
    fields("star5", stars[4]);
}

// Lights the one star whose place matches the grade, unlike the skill stars, which fill up from
// the first: grade 3 shows star3 alone. A grade outside 1 to 5 shows none, and GetStarPoint then
// has no point to give.
void UIAttributeStarLevel::SetLevel(int level) {
    for (int i = 0; i < 5; ++i) stars[i]->SetActive(i + 1 == level);
}

std::optional<Vec3> UIAttributeStarLevel::GetStarPoint() const {
    for (const Ref<Node>& star : stars) {
        // A star under a hidden parent does not count, so lines are not drawn to a widget that is
        // out of sight.
        if (star->IsActiveInTree()) return star->Position();
    }
    return std::nullopt;
}

// The window.

void UIWorkerDetail::Open(int workerId, std::vector<int> list, int index) {
    // The window data is either {id} or {id, list, index}, and OnRefresh reads it by position. The
    // types must match its casts exactly, as any_cast throws on another type. With an empty list
    // the index is left out too, and the window has no arrows.
    std::vector<std::any> data{workerId};
    if (!list.empty()) {
        data.emplace_back(std::move(list));
        data.emplace_back(index);
    }
    UITools::OpenWindow<UIWorkerDetail>(std::move(data));
}

// Finds the layout's nodes by name and hooks up clicks and events. No worker is chosen yet, so the
// handlers read m_cfg, m_worker and m_index when they run.
void UIWorkerDetail::OnCreate() {
    m_imgWorkerPic = Find<Image>("ImgWorkerPic");
    m_txtName = Find<Text>("TxtName");
    m_imgQuality = Find<UISprite>("ImgQuality");
    m_tfIdle = Find("TfIdle");
    m_tfBusy = Find("TfBusy");
    m_tfGather = Find("TfGather");
    m_btnArrange = Find("BtnArrange");
    m_btnLevelup = Find<UISprite>("BtnLevelup");
    m_btnSkill = Find<UISprite>("BtnSkill");
    m_tfLevel = Find("TfLevel");
    m_tfSkill = Find("TfSkill");
    m_tfLevelInfo = Find("TfLevelInfo");
    m_txtLevel = Find<Text>("TxtLevel");
    m_txtExpProcess = Find<Text>("TxtExpProcess");
    m_imgLevelProcess = Find<Image>("ImgLevelProcess");
    m_tfLevelUp = Find("TfLevelUp");
    m_tfItem = Find("TfItem");
    m_tfLevelMax = Find("TfLevelMax");
    for (int i = 0; i < 3; ++i) m_expItems[i] = Find<UIWorkerLevelUpCost>(Format("ExpItem{0}", i + 1));
    // The order is that of WorkerAttrIdList: sell, EQ, eloquence, energy. The same position links
    // an attribute's text, grade sprite, stars and table row.
    m_attrTexts = {Find<Text>("TxtSell"), Find<Text>("TxtEQ"), Find<Text>("TxtEloquence"), Find<Text>("TxtEnergy")};
    m_attrGrades = {Find<UISprite>("ImgSellAttrQuality"), Find<UISprite>("ImgEQQuality"),
                    Find<UISprite>("ImgEloquenceQuality"), Find<UISprite>("ImgEnergyQuality")};
    for (int i = 0; i < 4; ++i) m_stars[i] = Find<UIAttributeStarLevel>(Format("star{0}", i + 1));
    for (int i = 0; i < 3; ++i) m_lines[i] = Find(Format("line{0}", i + 1));
    m_imgEloquenceProcess = Find<Image>("ImgEloquenceProcess");
    m_imgEnergyProcess = Find<Image>("ImgEnergyProcess");
    m_attributes = Find("Attributes");
    // The resting places of both pages, and the panel's height below, are noted before
    // UpdateWorkerInfo changes them, so that it can restore them for another worker.
    m_skillPageY = m_tfSkill->GetRect().AnchoredPosition().y;
    m_levelPageY = m_tfLevel->GetRect().AnchoredPosition().y;
    m_panel = Find("Panel");
    m_panelHeight = m_panel->GetRect().Height();
    m_levelUpFx = Find("FX_ui_yuangongshengji05");
    m_levelUpFx->SetActive(false);
    for (int i = 0; i < 5; ++i) m_skillStars[i] = Find(Format("ImgStar{0}", i + 1));
    m_txtDetail = Find<Text>("TxtDetail");
    m_tfSkillMax = Find("TfSkillMax");
    m_tfSkillLevelUpNotMax = Find("TfSkillLevelUpNotMax");
    m_tfSkillLevelUp = Find("TfSkillLevelUp");
    m_imgFragment = Find<Image>("ImgFragment");
    m_txtFragmentProcess = Find<Text>("TxtFragmentProcess");
    m_imgFragmentProcess = Find<Image>("ImgFragmentProcess");
    m_txtSkillLevelConfirm = Find<Text>("TxtSkillLevelConfirm");
    m_tfUnHire = Find("TfUnHire");
    m_imgUnhireFragment = Find<Image>("ImgUnhireFragment");
    m_txtHireFragmentProcess = Find<Text>("TxtHireFragmentProcess");
    m_imgHireFragmentProcess = Find<Image>("ImgHireFragmentProcess");
    m_unlockDesc = Find("UnlockDesc");
    m_unlockTxtSkillDetail = Find<Text>("unlockTxtSkillDetail");
    m_btnLeft = Find("BtnLeft");
    m_btnRight = Find("BtnRight");
    m_showGuideArea = Find("ShowGuideArea");
    m_arrangeGuideArea = Find("ArrangeGuideArea");

    OnClick("BtnClose", &UIWorkerDetail::Close);
    OnClick("BtnArrange", &UIWorkerDetail::ClickArrange);
    OnClick("BtnInfo", [] { UITools::ShowWorkerAttributeTips(); });
    OnClick("BtnStory", Bind(this, [this] { UITools::ShowWorkerStory(m_cfg->WorkerStory); }));
    OnClick("BtnLevelup", Bind(this, [this] { SelectLevelTab(true); }));
    OnClick("BtnSkill", Bind(this, [this] { SelectLevelTab(false); }));
    OnClick("BtnGo", &UIWorkerDetail::ClickSkillUpgrade);
    OnClick("BtnHireGo", [] { UITools::OpenWindow<UIHire>(); });
    OnClick("BtnLeft", Bind(this, [this] { Show(m_index - 1); }));
    OnClick("BtnRight", Bind(this, [this] { Show(m_index + 1); }));
    for (int i = 0; i < 4; ++i) {
        // The position is captured by value, so each handler keeps its own attribute.
        OnClick(Format("{0}", m_attrGrades[i]->GetNode().Name()), Bind(this, [this, i] { ShowGradeTip(i); }));
    }

    EventGrouper.AddListener<DataWorker::WorkerExpChangeEvent>(
        Bind(this, [this](const DataWorker::WorkerExpChangeEvent& message) {
            // Workers other than the one on show can gain experience while the window is open.
            if (message.workerID != m_workerId) return;
            RefreshLevelPage();
            if (message.afterLevel != message.beforeLevel) {
                Replay(*m_levelUpFx);
                PlayUISound("hero_level_up01");
            }
        }));
    EventGrouper.AddListener<DataWorker::WorkerSkillLevelChangeEvent>(
        Bind(this, [this](const DataWorker::WorkerSkillLevelChangeEvent& message) {
            if (message.workerID != m_workerId) return;
            RefreshSkillPage();
            // Restarts the effect on the star just reached and switches it off on the others: a
            // rise to level 3 plays it on the third star.
            for (int i = 0; i < 5; ++i) {
                if (const Ref<Node> fx = m_skillStars[i]->FindChild("FX_ui_yuangongshengji01")) {
                    fx->SetActive(false);
                    if (i + 1 == message.afterLevel) fx->SetActive(true);
                }
            }
        }));
}

void UIWorkerDetail::OnRefresh() {
    const auto& data = UserData<std::vector<std::any>>();
    m_workerId = std::any_cast<int>(data.at(0));
    // The window may be refreshed while it is already open, so a list from the earlier opening
    // must not survive when the new data has none.
    m_list.clear();
    m_index = 0;
    if (data.size() >= 3) {
        m_list = std::any_cast<std::vector<int>>(data[1]);
        m_index = std::any_cast<int>(data[2]);
    }
    SelectLevelTab(true);
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    // The sequence may be null, so it is tested before its step is read.
    if (NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::ManagerWorker) && sequence &&
        sequence->StepId() == kDetailGuideStep) {
        NewbieGuideManager::Instance()->Add2DNewbieGuide(
            NewbieGuideType::ManagerWorker,
            {.target = m_showGuideArea, .clickAction = Bind(this, &UIWorkerDetail::GuideShowArea)});
    }
    Show(m_index);
}

// Without a list, the id set by OnRefresh stays. With one, the worker comes from the list and
// replaces that id. An index out of range changes nothing, so the worker on show and the arrows
// stay in step.
void UIWorkerDetail::Show(int index) {
    if (!m_list.empty()) {
        if (index < 0 || index >= static_cast<int>(m_list.size())) return;
        m_index = index;
        m_workerId = m_list[index];
    }
    UpdateArrows();
    UpdateWorkerInfo();
}

// With three workers, the left arrow shows at index 1 and 2 and the right one at 0 and 1.
void UIWorkerDetail::UpdateArrows() {
    m_btnLeft->SetActive(!m_list.empty() && m_index > 0);
    m_btnRight->SetActive(!m_list.empty() && m_index < static_cast<int>(m_list.size()) - 1);
}

// The choice is remembered, so stepping from one hired peddler to another keeps the tab. It reads
// nothing of the worker, which lets OnRefresh call it before one is loaded.
void UIWorkerDetail::SelectLevelTab(bool level) {
    m_levelTab = level;
    m_tfLevel->SetActive(level);
    m_tfSkill->SetActive(!level);
    m_btnLevelup->SetSpriteName(level ? "btn_purplehalf_up_Image" : "btn_purplehalf_down_Image");
    m_btnSkill->SetSpriteName(level ? "btn_purplehalf_down_Image" : "btn_purplehalf_up_Image");
    // An effect left switched on would show again together with its page, so the effects of the
    // page being opened are switched off.
    if (level) {
        m_levelUpFx->SetActive(false);
        for (const Ref<UIWorkerLevelUpCost>& item : m_expItems) item->ShowUseItemFX(false);
    } else {
        for (const Ref<Node>& star : m_skillStars) {
            if (const Ref<Node> fx = star->FindChild("FX_ui_yuangongshengji01")) fx->SetActive(false);
        }
    }
}

/// A stall keeper not yet hired has no tabs and only the short recruiting part of the level page: that page rises
/// into the tabs' place and the panel ends under it.
void UIWorkerDetail::FitRecruitPage(bool recruiting) {
    constexpr float kTabsHeight = 110, kBottomMargin = 110;
    Rect& page = m_tfLevel->GetRect();
    const float pageY = recruiting ? m_levelPageY + kTabsHeight : m_levelPageY;
    page.SetAnchoredPosition({page.AnchoredPosition().x, pageY});
    const Rect& desc = m_unlockDesc->GetRect();
    // Places below the top have a negative y, hence the minus signs. If the page rests at -500 it
    // rises to -390; a description at -200 with a height of 80 then gives a panel of 390 + 200 +
    // 80 + 110 = 780.
    const float recruitBottom = -pageY - desc.AnchoredPosition().y + desc.Height() + kBottomMargin;
    // The other case puts the noted height back, which matters when stepping from a peddler not
    // yet hired to another worker.
    m_panel->GetRect().SetHeight(recruiting ? recruitBottom : m_panelHeight);
}

// Loads the row and the worker that the refresh methods read, so it must run before them. A null
// m_worker means not owned, and the refresh methods choose what to show by it.
void UIWorkerDetail::UpdateWorkerInfo() {
    m_cfg = &CfgWorker::Get(m_workerId);
    m_worker = GetData<DataWorker>()->GetWorker(m_workerId);
    const bool owned = bool(m_worker);
    m_btnArrange->SetActive(owned);
    const SendType status = owned ? m_worker->GetSendType() : SendType::None;
    m_tfIdle->SetActive(owned && status == SendType::None);
    m_tfBusy->SetActive(owned && status == SendType::Booth);
    m_tfGather->SetActive(owned && status == SendType::Gather);
    m_imgWorkerPic->SetColor(owned ? kWhite : kNotOwnedTint);
    m_txtName->SetText(m_cfg->WorkerName);
    m_imgQuality->SetSpriteName(UITools::GetWorkerQualitySprite(m_cfg->Rarity));
    ShowLateSprite(*m_imgWorkerPic, kWorkerFolder, m_cfg->WorkerPic);

    const bool peddler = static_cast<WorkerType>(m_cfg->WorkerType) == WorkerType::Peddler;
    // Fewer than four attributes count as none, because the code that shows them reads positions 0
    // to 3.
    const bool attributes = m_cfg->WorkerAttrIdList.size() >= 4;
    m_attributes->SetActive(attributes);
    // Without attributes or tabs, the skill page rises into their place rather than leave a hole under the portrait.
    const float skillPageY = peddler || attributes ? m_skillPageY : m_attributes->GetRect().AnchoredPosition().y;
    m_tfSkill->GetRect().SetAnchoredPosition({m_tfSkill->GetRect().AnchoredPosition().x, skillPageY});
    m_btnLevelup->GetNode().SetActive(peddler && owned);
    m_btnSkill->GetNode().SetActive(owned);
    FitRecruitPage(peddler && !owned);
    if (peddler) {
        m_tfLevelInfo->SetActive(owned);
        m_unlockDesc->SetActive(!owned);
        m_tfUnHire->SetActive(!owned);
        m_tfItem->SetActive(owned);
        if (!owned) {
            // The tab buttons are hidden for this worker, so a remembered skill tab would leave no
            // way to the recruiting part.
            SelectLevelTab(true);
            // RefreshLevelPage leaves these two alone when there is no worker, so what the
            // previous one left on show is cleared here.
            m_tfLevelMax->SetActive(false);
            m_tfLevelUp->SetActive(false);
            RefreshRecruitProgress();
        } else {
            // Applied again because the branch for other types switches the pages directly,
            // without touching m_levelTab.
            SelectLevelTab(m_levelTab);
        }
        // Needed without a worker too, as it also fills in the attributes.
        RefreshLevelPage();
    } else {
        m_tfLevel->SetActive(false);
        m_tfSkill->SetActive(true);
        m_btnLevelup->GetNode().SetActive(false);
        m_btnSkill->GetNode().SetActive(false);
    }
    RefreshSkillPage();
}

void UIWorkerDetail::RefreshLevelPage() {
    // The experience event can lead here too, so m_cfg is tested in case no worker has been loaded
    // yet.
    if (!m_cfg || static_cast<WorkerType>(m_cfg->WorkerType) != WorkerType::Peddler) return;
    if (m_worker) {
        m_txtLevel->SetText(Format("Lv.{0}", m_worker->Level));
        const int need = m_worker->GetLevelUpNeedExp();
        const bool atTop = m_worker->IsMaxLevel();
        if (atTop) {
            m_txtExpProcess->SetText("已达到最大等级");
            m_imgLevelProcess->SetFill(1);
        } else {
            // The need is what is still missing, so the full cost of the level is the sum: 30 held
            // and 70 missing read as 30/100 and fill 0.3 of the bar.
            const int levelNeed = m_worker->Exp + need;
            m_txtExpProcess->SetText(Format("{0}/{1}", m_worker->Exp, levelNeed));
            m_imgLevelProcess->SetFill(Fraction(static_cast<float>(m_worker->Exp), static_cast<float>(levelNeed)));
        }
        m_tfLevelUp->SetActive(UIWorkerList::CanLevelUpWithItems(*m_worker));
        m_tfItem->SetActive(!atTop);
        m_tfLevelMax->SetActive(atTop);
        if (!atTop) {
            for (std::size_t i = 0; i < m_expItems.size(); ++i) m_expItems[i]->SetData(kExpItems[i], m_workerId);
        }
    }
    RefreshAttributes();
}

void UIWorkerDetail::RefreshAttributes() {
    const std::vector<int>& attrs = m_cfg->WorkerAttrIdList;
    if (attrs.size() < 4) return;
    // A worker not owned is shown with the values of level 1.
    const int level = m_worker ? m_worker->Level : 1;
    for (int i = 0; i < 4; ++i) {
        const CfgWorkerattrTable& row = CfgWorkerattr::Get(attrs[i]);
        m_attrGrades[i]->SetSpriteName(UITools::GetAttributeQualitySprite(row.AttrRarity));
        m_stars[i]->SetLevel(row.AttrRarity);
        // The first two are plain values: a base of 10 with a growth of 2 reads 16 at level 3. The
        // other two have a current value and a limit, and are written below.
        if (i < 2) {
            m_attrTexts[i]->SetText(ToText(row.AttrNum + row.AttrGrowth * static_cast<float>(level)));
        }
    }
    const CfgWorkerattrTable& eloquence = CfgWorkerattr::Get(attrs[2]);
    const CfgWorkerattrTable& energy = CfgWorkerattr::Get(attrs[3]);
    if (m_worker) {
        const float eloquenceCap = m_worker->GetEloquenceLimitAtCurrentLevel();
        const float energyCap = m_worker->GetEnergyLimitAtCurrentLevel();
        m_attrTexts[2]->SetText(Format("{0}/{1:0}", m_worker->Eloquence, eloquenceCap));
        m_imgEloquenceProcess->SetFill(Fraction(m_worker->Eloquence, eloquenceCap));
        m_attrTexts[3]->SetText(Format("{0}/{1:0}", ToInt(m_worker->Energy), energyCap));
        m_imgEnergyProcess->SetFill(Fraction(m_worker->Energy, energyCap));
    } else {
        // The limit at level 1 is the base plus one growth. It serves as the current value as
        // well, so both bars are full.
        const float firstEloquence = eloquence.AttrNum + eloquence.AttrGrowth;
        const float firstEnergy = energy.AttrNum + energy.AttrGrowth;
        m_attrTexts[2]->SetText(Format("{0}/{1:0}", firstEloquence, firstEloquence));
        m_attrTexts[3]->SetText(Format("{0}/{1:0}", firstEnergy, firstEnergy));
        m_imgEloquenceProcess->SetFill(1);
        m_imgEnergyProcess->SetFill(1);
    }
}

// Three lines join the four attributes' lit stars in order. A line with no lit star at one of its
// ends is hidden.
void UIWorkerDetail::DrawAttributeLines() {
    for (int k = 0; k < 3; ++k) {
        Node& line = *m_lines[k];
        const std::optional<Vec3> from = m_stars[k]->GetStarPoint();
        const std::optional<Vec3> to = m_stars[k + 1]->GetStarPoint();
        line.SetActive(from && to);
        if (!from || !to) continue;
        // Length and angle are worked out in the parent's space, where size and rotation apply,
        // while the middle point stays in world space. From (0, 0) to (30, 40) the length is 50
        // and the angle about 53 degrees.
        const Vec3 a = line.Parent()->ToLocal(*from);
        const Vec3 b = line.Parent()->ToLocal(*to);
        line.SetPosition((*from + *to) * 0.5f);
        line.GetRect().SetSizeDelta({std::hypot(b.x - a.x, b.y - a.y), line.GetRect().SizeDelta().y});
        line.SetLocalEuler({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265f});
    }
}

// Used for a peddler not yet hired: 3 held of 10 needed reads 3/10 and fills 0.3 of the bar.
void UIWorkerDetail::RefreshRecruitProgress() {
    const int owned = GetData<DataPlayer>()->GetItem(m_cfg->RecruitNeed);
    ShowLateSprite(*m_imgUnhireFragment, kWorkerFolder, CfgItem::Get(m_cfg->RecruitNeed).Icon);
    m_txtHireFragmentProcess->SetText(Format("{0}/{1}", owned, m_cfg->RecruitNeedNum));
    m_imgHireFragmentProcess->SetFill(Fraction(static_cast<float>(owned), static_cast<float>(m_cfg->RecruitNeedNum)));
}

void UIWorkerDetail::RefreshSkillPage() {
    const std::vector<int>& skills = m_cfg->SkillIdList;
    const int skillLevel = m_worker ? m_worker->SkillLevel : 1;
    for (int i = 0; i < 5; ++i) m_skillStars[i]->SetActive(i < skillLevel);
    // Level 1 is at index 0, and a level beyond the list uses the last skill: level 7 with 5
    // skills reads index 4. The list must hold at least one skill, or at throws.
    const CfgSkillTable& skill = CfgSkill::Get(skills.at(std::min<std::size_t>(skillLevel, skills.size()) - 1));
    const std::string& description = CfgSkilleffect::Get(skill.EffectId01).SkillDes;
    m_txtDetail->SetText(description);
    m_unlockTxtSkillDetail->SetText(description);

    // Without a worker the page states the price of hiring. With one, it is the price in the row
    // of the skill level now held.
    int item = m_cfg->RecruitNeed;
    int need = m_cfg->RecruitNeedNum;
    const bool atTop = m_worker && skillLevel >= static_cast<int>(skills.size());
    if (m_worker) {
        item = skill.LevelUpNeedType;
        need = skill.LevelUpNeedNum;
    }
    m_tfSkillMax->SetActive(atTop);
    m_tfSkillLevelUpNotMax->SetActive(!atTop);
    m_tfSkillLevelUp->SetActive(m_worker && m_worker->CanSkillLevelUp());
    // At the top there is no next level to price, so the price parts are left as they are.
    if (atTop) return;
    const int owned = GetData<DataPlayer>()->GetItem(item);
    if (const CfgItemTable* row = CfgItem::TryFind(item)) ShowLateSprite(*m_imgFragment, kWorkerFolder, row->Icon);
    m_txtFragmentProcess->SetText(Format("{0}/{1}", owned, need));
    if (need > 0) m_imgFragmentProcess->SetFill(Fraction(static_cast<float>(owned), static_cast<float>(need)));
    // The wording follows ClickSkillUpgrade: too few items lead to the hiring window, enough of
    // them to the upgrade.
    m_txtSkillLevelConfirm->SetText(owned < need ? "前往获取" : "升级");
}

void UIWorkerDetail::ClickSkillUpgrade() {
    if (!m_worker) return (void)UITools::OpenWindow<UIHire>();
    const std::vector<int>& skills = m_cfg->SkillIdList;
    if (m_worker->SkillLevel >= static_cast<int>(skills.size())) return;
    // The price of the next level stands in the row of the current one: at level 2 that is index
    // 1.
    const CfgSkillTable& skill = CfgSkill::Get(skills.at(m_worker->SkillLevel - 1));
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    // Payment comes first because SkillLevelUp checks neither price nor limit. Its event then
    // redraws the skill page. Too few items or a refused payment falls through to the hiring
    // window.
    if (player->GetItem(skill.LevelUpNeedType) >= skill.LevelUpNeedNum &&
        player->CostItem(skill.LevelUpNeedType, skill.LevelUpNeedNum)) {
        GetData<DataWorker>()->SkillLevelUp(m_workerId);
        return;
    }
    UITools::OpenWindow<UIHire>();
}

void UIWorkerDetail::ShowGradeTip(int position) {
    const std::vector<int>& attrs = m_cfg->WorkerAttrIdList;
    if (attrs.size() < 4) return;
    const CfgWorkerattrTable& row = CfgWorkerattr::Get(attrs[position]);
    UITools::ShowTips(Format("Grade{0}Attrtips", row.AttrRarity), row.AttrGrowth);
}

void UIWorkerDetail::OnUpdate() {
    // The stars have their places only once the layout has run.
    if (m_cfg && m_cfg->WorkerAttrIdList.size() >= 4) DrawAttributeLines();
}

void UIWorkerDetail::ShowLevelUpEffect(bool show) {
    m_levelUpFx->SetActive(show);
}

// The way into Arrange, which relies on the null test made here. A gathering worker is turned
// down, one at a booth needs the player's consent, and an idle one goes straight on.
void UIWorkerDetail::ClickArrange() {
    if (!m_worker) return;
    switch (m_worker->GetSendType()) {
        case SendType::Gather: return UITools::ShowTipsText("员工正在赶山中，暂时赶不回来");
        case SendType::Booth:
            return UITools::ShowDialog("此员工正在工作中，是否重新安排位置？", Bind(this, &UIWorkerDetail::Arrange));
        case SendType::None: return Arrange();
    }
}

// Chooses a block that suits the type of worker, turns the hall's view to it and closes the
// windows in front. It does not post the worker itself. A block of 0 means that none was found.
void UIWorkerDetail::Arrange() {
    int block = 0;
    switch (m_worker->GetWorkerType()) {
        case WorkerType::Peddler: {
            const std::vector<int>& unlocked = GetData<DataExhibitionHall>()->GetUnlockMarketBlock();
            std::vector<int> sorted(unlocked.begin(), unlocked.end());
            std::ranges::sort(sorted);
            // The lowest unlocked block without a worker wins, and if they are all taken, the
            // lowest one. Of 4, 2 and 7 with 2 taken, the choice is 4; with all three taken it is
            // 2.
            for (const int id : sorted) {
                if (!WorkerManager::Instance()->GetWorkerByBlockID(id)) {
                    block = id;
                    break;
                }
            }
            if (block == 0 && !sorted.empty()) block = sorted.front();
            break;
        }
        case WorkerType::SecurityGuard: block = WorkerBlock::kSecurityGuard; break;
        case WorkerType::Cleaner: block = WorkerBlock::kCleaner; break;
        case WorkerType::ExhibitionHallCurator: block = WorkerBlock::kCurator; break;
    }
    if (block != 0) {
        if (const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>()) hall->FocusBlock(block);
        // A block id below zero is still focused above but does not carry the guide on.
        if (block > 0 && NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::ManagerWorker)) {
            SendMessage(BattleEvent::CheckAddPlaceWorkerGuide{.blockID = block});
        }
    }
    UITools::CloseWindow<UIWorkerList>();
    Close();
    // The callback captures nothing of the window, so it may run after the window has closed.
    SDKManager::Instance()->PlayBannerAd([](bool shown) {
        GameLog::Log(shown ? "<color=#689F24>展示Banner，移动底边UI</color>"
                           : "<color=#689F24>Banner展示有误，不移动UI</color>");
        SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = shown});
    });
}

// Guide 21's steps in this window.

void UIWorkerDetail::GuideShowArea() {
    // The guide runs from the shown area to the first item cell, then through two waits to the
    // arrange button. Each click action adds the next step.
    NewbieGuideManager::Instance()->Add2DNewbieGuide(
        NewbieGuideType::ManagerWorker,
        {.target = m_expItems[0]->GuideArea(), .clickAction = Bind(this, &UIWorkerDetail::GuideExpItem)});
}

void UIWorkerDetail::GuideExpItem() {
    m_expItems[0]->DoPressForGuide();
    GuideWait(3);
}

// Step 3 leads to step 4, and step 4 to GuideArrange, so there are two waits in a row. Neither has
// a target.
void UIWorkerDetail::GuideWait(int step) {
    Callback<> next = Bind(this, &UIWorkerDetail::GuideArrange);
    if (step == 3) next = Bind(this, [this] { GuideWait(4); });
    NewbieGuideManager::Instance()->Add2DNewbieGuide(NewbieGuideType::ManagerWorker, {.clickAction = next},
                                                     kGuideWaitSeconds);
}

void UIWorkerDetail::GuideArrange() {
    // Ends in the same method as the player's own click, so the checks on where the worker is now
    // apply here too.
    NewbieGuideManager::Instance()->Add2DNewbieGuide(
        NewbieGuideType::ManagerWorker,
        {.target = m_arrangeGuideArea, .clickAction = Bind(this, &UIWorkerDetail::ClickArrange)});
}

}  // namespace tide
