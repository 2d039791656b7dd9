/*
 * Draws one museum stand from its table row and the hall data, and answers its taps.
 * InitExhibitionStand has to come first: it sets the row and the hall data that the other methods
 * read, and subscribes to the event bus. From then on events drive the stand: payments add coin
 * piles, focus and wipe events play effects, and the visibility event hides the effects or
 * redraws. RefreshExhibitionStand settles whether the stand is unlocked and whether it has lapsed,
 * and OnClickStand picks its window by the latter. Coin piles are borrowed from a pool and go back
 * in RemoveCoin or OnDestroy.
 */
#include "hall/area/ui_exhibition_stand.h"

#include "data/config/hall_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "hall/area/ui_exhibition_area.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/ui_exhibition_stand_detail.h"
#include "hall/museum/ui_exhibition_stand_wipe.h"
#include "hall/page/ui_hall_page.h"
#include "hall/set_page_position_and_scale.h"
#include "hub/home/ui_home.h"
#include "platform/random.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {
namespace {

constexpr std::string_view kCoinPile = "UIPanel/UIExhibitionAreas/UIPickCoinTemplate";
constexpr std::string_view kShakeState = "Ani_ty_tanweidoudong";
constexpr Vec2 kGuideOffset{243, -603};
constexpr float kFocusGuideDelay = 1;

// A node that is not set is skipped, so a stand may do without some of its masks and effects.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

TIDE_COMPONENT(UIExhibitionStand);

// Leaves the exhibit and the masks as they are; those wait for RefreshExhibitionStand. The row and
// the hall data must be set before the coins are counted, because the count is asked by the row's
// stand ID.
void UIExhibitionStand::InitExhibitionStand(const CfgValuableitemTable& row) {
    HideEffects();
    m_isShow = true;
    m_isLossEffect = false;
    if (const Ref<Node> parent = GetNode().Parent()) m_controlGroup = parent->GetInParents<CanvasGroup>();
    if (!m_controlGroup) GameLog::Error("缺少管理的Canves Group");
    m_cfgValuableitemTable = &row;
    m_dataExhibitionHall = GetData<DataExhibitionHall>();
    UpdateExhibitionStandCoin();
    // The listeners are added once. They ask GetExhibitionStandID when an event arrives, so after
    // a second call with another row they answer for the new stand.
    if (m_listening) return;
    m_listening = true;
    using Hall = DataExhibitionHall;
    const Ref<EventManager> bus = EventManager::Instance();
    bus->AddListener<Hall::TouristPayMoneyEvent>(Bind(this, [this](const Hall::TouristPayMoneyEvent& m) {
        if (m.areaID == GetExhibitionStandID()) UpdateExhibitionStandCoin();
    }));
    bus->AddListener<Hall::FocusOnEvent>(Bind(this, [this](const Hall::FocusOnEvent& m) {
        if (m.areaID == GetExhibitionStandID()) FocusOnStand();
    }));
    bus->AddListener<Hall::WipeStandEvent>(Bind(this, [this](const Hall::WipeStandEvent& m) {
        if (m.areaID == GetExhibitionStandID()) WipeStand();
    }));
    bus->AddListener<PlayerEvent::CanvesGroupChange>(
        Bind(this, [this](const PlayerEvent::CanvesGroupChange& m) { OnVisibility(m.isShow); }));
}

// Gives 0 until a row is set. The event handlers never compare against that 0, since they are
// added after the row.
int UIExhibitionStand::GetExhibitionStandID() const {
    return m_cfgValuableitemTable ? m_cfgValuableitemTable->ExhibitionStandName : 0;
}

void UIExhibitionStand::HideEffects() {
    SetShown(m_loseEffectFX, false);
    SetShown(m_wipeFX, false);
    SetShown(m_unlockedFX, false);
    SetShown(m_effectFX, false);
}

// The flag must change before the redraw, because RefreshExhibitionStand returns at once while the
// stand counts as hidden. A refresh skipped in that time is made up for here.
void UIExhibitionStand::OnVisibility(bool shown) {
    m_isShow = shown;
    if (shown) return RefreshExhibitionStand();
    HideEffects();
}

void UIExhibitionStand::RefreshExhibitionStand() {
    if (!m_isShow || !m_cfgValuableitemTable) return;
    // An ObjectId of -1 marks a row without an exhibit: the stand shows under its unable mask, and
    // the hall is not asked about it.
    if (m_cfgValuableitemTable->ObjectId == -1) {
        m_standUnlockedState = false;
        if (m_exhibitIcon) m_exhibitIcon->GetNode().SetActive(false);
        SetShown(m_unlockedStand, true);
        SetShown(m_loseEffectMask, false);
        SetShown(m_unableMask, true);
        HideEffects();
        return;
    }
    const int stand = GetExhibitionStandID();
    SetShown(m_unableMask, false);
    m_standUnlockedState = m_dataExhibitionHall->AreaHaveUnlocked(stand);
    if (m_exhibitIcon) {
        if (m_standUnlockedState)
            ShowLateSprite(*m_exhibitIcon, kObjectIcons, CfgObject::Get(m_cfgValuableitemTable->ObjectId).Icon);
        m_exhibitIcon->GetNode().SetActive(m_standUnlockedState);
    }
    SetShown(m_unlockedStand, true);
    // Only the mask is cleared for a stand in effect. The haze is left on, so that WipeStand can
    // play over it and switch it off at the end.
    if (m_dataExhibitionHall->AreaIsEffect(stand)) {
        m_isLossEffect = false;
        SetShown(m_loseEffectMask, false);
    } else {
        m_isLossEffect = true;
        SetShown(m_loseEffectMask, true);
        SetShown(m_loseEffectFX, true);
    }
    // Needs both flags from above, so it comes last: a locked stand and a lapsed one both go
    // without this effect.
    SetShown(m_effectFX, m_standUnlockedState && !m_isLossEffect);
}

void UIExhibitionStand::UpdateExhibitionStandCoin() {
    if (!m_cfgValuableitemTable) return;
    const int waiting = m_dataExhibitionHall->GetExhibitionStandCoin(GetExhibitionStandID());
    const int shown = static_cast<int>(m_pickCoinList.size());
    // Tops the piles up to one per waiting payment, but no further than the limit. With a limit of
    // 10, 4 waiting and 1 shown, min(9, 3) adds 3; with 25 waiting and 10 shown it adds none. A
    // negative result skips the loop, so piles are never taken away here.
    const int more = std::min(m_maxShowCoinNum - shown, waiting - shown);
    for (int i = 0; i < more; ++i) {
        m_pickCoinList.push_back(GameObjectPoolManager::Instance()->Spawn(std::string(kCoinPile)));
        m_pickCoinList.back().Completed(Bind(this, &UIExhibitionStand::PlacePile));
    }
    SetShown(m_coinAreaRoot, waiting > 0);
}

// Runs when the pool delivers a pile. The parent is set first, as the position and scale that
// follow are local to it.
void UIExhibitionStand::PlacePile(Ref<Node> pile) {
    pile->SetParent(m_coinAreaRoot, Keep::Local);
    const int x = Random::Range(-m_coinAreaWidth, m_coinAreaWidth);
    const int y = Random::Range(-m_coinAreaHeight, m_coinAreaHeight);
    pile->SetLocalPosition(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
    // Mirrors the piles at an odd x for variety: 12 stays as it is, 7 is flipped. The test is
    // against 0 because -7 % 2 is -1 in C++, so negative odd values flip too.
    pile->SetLocalScale(Vec3(x % 2 != 0 ? -1.0f : 1.0f, 1, 1));
    pile->SetLayerOfTree(GetNode().Layer());
    pile->SetActive(true);
}

// The list is cleared after the piles go back, so that OnDestroy cannot return the same ones
// again.
void UIExhibitionStand::RemoveCoin() {
    for (auto pile = m_pickCoinList.rbegin(); pile != m_pickCoinList.rend(); ++pile) pile->Restore();
    m_pickCoinList.clear();
    SetShown(m_coinAreaRoot, false);
}

// The number of payments is read before the hall collects them, as the reward is worked out from
// it: 3 payments at a price of 50 show 150. The count is widened to 64 bits before the
// multiplication, so a large product does not overflow an int.
void UIExhibitionStand::OnClickCollectCoin() {
    if (!m_cfgValuableitemTable) return;
    const int stand = GetExhibitionStandID();
    const int payments = m_dataExhibitionHall->GetExhibitionStandCoin(stand);
    if (payments <= 0) return;
    m_dataExhibitionHall->CollectExhibitionCoin(stand);
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>())
        home->PlayRewardAnim(static_cast<std::int64_t>(payments) * m_cfgValuableitemTable->Price, m_coinAreaRoot,
                             false);
    // Comes after the animation has been given m_coinAreaRoot, because this call hides that node.
    RemoveCoin();
}

void UIExhibitionStand::Shake() {
    if (m_standAni) m_standAni->Play(kShakeState);
}

// Goes by the lapsed flag as the last refresh left it, not by asking the hall again.
void UIExhibitionStand::OnClickStand() {
    if (!m_cfgValuableitemTable) return;
    if (m_isLossEffect)
        UITools::OpenWindow<UIExhibitionStandWipe>(m_cfgValuableitemTable);
    else
        UITools::OpenWindow<UIExhibitionStandDetail>(m_cfgValuableitemTable);
    Shake();
}

void UIExhibitionStand::OnClickUnable() {
    UITools::ShowTips("ExhibitionLock");
    Shake();
}

void UIExhibitionStand::OnClickOpenStandDetail() {
    if (m_cfgValuableitemTable) UITools::OpenWindow<UIExhibitionStandDetail>(m_cfgValuableitemTable);
}

// Moves the page content opposite to the stand's position. A stand at (1000, 100) gives -(1243,
// -503), so the content goes to (-1243, 503).
void UIExhibitionStand::FocusOnStand() {
    if (const Ref<UIHallPage> page = GetNode().GetInParents<UIHallPage>())
        page->SetContentGuidePos(-(GetNode().GetRect().AnchoredPosition() + kGuideOffset));
    // Switching the node off and on starts the effect over, even if an earlier focus left it
    // active.
    if (m_unlockedFX) {
        m_unlockedFX->SetActive(false);
        m_unlockedFX->SetActive(true);
    }
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (guides->IsDoingMyGuide(NewbieGuideType::ShowExhibition))
        guides->Add2DNewbieGuide(
            NewbieGuideType::ShowExhibition,
            {.target = m_unlockStandGuideArea, .clickAction = Bind(this, &UIExhibitionStand::OnClickOpenStandDetail)},
            kFocusGuideDelay);
}

// Both effects stay on for kWipeSeconds, then the haze goes together with the wipe.
void UIExhibitionStand::WipeStand() {
    SetShown(m_wipeFX, true);
    Tweens::After(this, kWipeSeconds, Bind(this, [this] {
                      SetShown(m_wipeFX, false);
                      SetShown(m_loseEffectFX, false);
                  }));
}

// The page is sent to the museum view before the guide starts, so that the guide points at a stand
// that is in view.
void UIExhibitionStand::CheckStartExhibitionGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (guides->IsDoneGuide(NewbieGuideType::UnlockExhibitionStand)) return;
    SendMessage(
        SetPagePositionAndScale{.position = UIExhibitionArea::kMuseumView, .scale = UIExhibitionArea::kMuseumScale});
    guides->Start2DNewbieGuide(
        NewbieGuideType::UnlockExhibitionStand,
        {.target = m_unlockStandGuideArea, .clickAction = Bind(this, &UIExhibitionStand::OnClickOpenStandDetail)});
}

void UIExhibitionStand::OnDestroy() {
    for (const SpawnGameObject& pile : m_pickCoinList) pile.Restore();
    m_pickCoinList.clear();
}

void UIExhibitionStand::Describe(Fields& fields) {
    fields("exhibitIcon", m_exhibitIcon);
    fields("unlockedStand", m_unlockedStand);
    fields("loseEffectMask", m_loseEffectMask);
    fields("coinAreaRoot", m_coinAreaRoot);
    fields("maxShowCoinNum", m_maxShowCoinNum);
    fields("coinAreaWidth", m_coinAreaWidth);
    fields("coinAreaHeight", m_coinAreaHeight);
    fields("loseEffectFX", m_loseEffectFX);
    fields("wipeFX", m_wipeFX);
    fields("unlockedFX", m_unlockedFX);
    fields("effectFX", m_effectFX);
    fields("unableMask", m_unableMask);
    fields("standAni", m_standAni);
    fields("unlockStandGuideArea", m_unlockStandGuideArea);
}

void UIExhibitionStand::DescribeActions(Actions& actions) {
    actions("OnClickCollectCoin", &UIExhibitionStand::OnClickCollectCoin);
    actions("OnClickStand", &UIExhibitionStand::OnClickStand);
    actions("OnClickUnable", &UIExhibitionStand::OnClickUnable);
}

}  // namespace tide
