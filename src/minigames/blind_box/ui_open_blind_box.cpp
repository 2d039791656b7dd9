/*
 * Runs the choice between taking a box shut and opening it. OnRefresh copies the entry into fields
 * and clears m_opened and m_left, the two flags that gate the handlers, so per showing the box is
 * opened at most once and left at most once. After opening, the window stays up while the contents
 * are on show, and OnUpdate offers the exit when power has run out. Both leaving buttons end in
 * OnClickUnOpenBtn, which cleans up, sends the result, closes the window and brings back the HUD
 * that OnRefresh hid.
 */
#include "minigames/blind_box/ui_open_blind_box.h"

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "engine/canvas/button.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/node.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "level/popups/ui_object_description.h"
#include "minigames/blind_box/open_blind_box_manager.h"
#include "minigames/frame/mini_game_entry.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_class.h"

namespace tide {

TIDE_WINDOW(UIOpenBlindBox);

namespace {

constexpr std::string_view kOpenState = "open";
constexpr std::string_view kOpenEffect = "FX_city_hebang";
constexpr float kOpenEffectSeconds = 1.5f;

}  // namespace

void UIOpenBlindBox::OnCreate() {
    m_powerBar.Create(*this);
    m_unOpenBtn = OnClick("UnOpenBtn", Bind(this, [this] { OnClickUnOpenBtn(true); }));
    m_openBtn = OnClick("OpenBtn", &UIOpenBlindBox::OnclickOpenBtn);
    m_exitBtn = OnClick("ExitBtn", Bind(this, [this] { OnClickUnOpenBtn(false); }));
    m_exitBtn->GetNode().SetActive(false);
}

void UIOpenBlindBox::OnRefresh() {
    const MiniGameEntry entry = MiniGameEntry::From(*this);
    blindBox = entry.pickItem;
    gameWorld = entry.world;
    m_box = entry.model;
    m_opened = false;
    m_left = false;
    ShowHud(false);
    m_powerBar.InitContent(gameWorld && gameWorld->TabLevel ? gameWorld->TabLevel->PowerNum : 0,
                           MiniGame::StartPower());
    RefreshSelectButtonState(true);
    m_exitBtn->GetNode().SetActive(false);
    UnableBlindBoxMeshCollider();
}

void UIOpenBlindBox::OnUpdate() {
    // Contents cannot be tapped without power, so an opened box that still holds some must let the player go.
    if (!m_opened || m_left || !gameWorld || gameWorld->Power > 0) return;
    // An empty list is left alone here: when the box had nothing to show, OnclickOpenBtn has
    // already brought up the exit.
    if (OpenBlindBoxManager::Instance()->GetContents(BoxPoolId()).empty()) return;
    // Nothing hides the button again before the next OnRefresh, so it stays even if power comes
    // back.
    m_exitBtn->GetNode().SetActive(true);
    Find("PickHint")->SetActive(false);
}

int UIOpenBlindBox::BoxPoolId() const {
    // Without an item or its pool data the id is 0, and the manager is asked about pool 0.
    return blindBox && blindBox->EventPoolData ? blindBox->EventPoolData->Poolid : 0;
}

void UIOpenBlindBox::ShowHud(bool shown) const {
    if (const Ref<UIMain> hud = UITools::GetWindow<UIMain>(); hud && hud->Go()) hud->Go()->SetActive(shown);
}

void UIOpenBlindBox::RefreshSelectButtonState(bool shown) {
    m_openBtn->GetNode().SetActive(shown);
    m_unOpenBtn->GetNode().SetActive(shown);
    Find("Ask")->SetActive(shown);
    Find("PickHint")->SetActive(false);
}

void UIOpenBlindBox::UnableBlindBoxMeshCollider() {
    if (!m_box) return;
    if (const Ref<MeshCollider> collider = m_box->Get<MeshCollider>()) collider->SetEnabled(false);
}

void UIOpenBlindBox::CloseDescription() {
    if (gameWorld) gameWorld->EndDOF();
    UITools::CloseWindow<UIObjectDescription>();
}

void UIOpenBlindBox::OnClickUnOpenBtn(bool success) {
    if (m_left) return;
    // Set before anything else, so a second click or a late OnclickOpenBtn returns at once and
    // only one result is sent from here.
    m_left = true;
    CloseDescription();
    // What an opened box still holds goes with it.
    for (const Ref<EntityPickupObject>& pearl : OpenBlindBoxManager::Instance()->GetContents(BoxPoolId())) {
        if (pearl && pearl->Root()) pearl->Root()->SetActive(false);
    }
    // Has to follow the loop, which still asks the manager for this pool's contents.
    OpenBlindBoxManager::Instance()->RemoveBlindBox(BoxPoolId());
    MiniGame::SendResult(success);
    UITools::CloseWindow<UIOpenBlindBox>();
    ShowHud(true);
}

void UIOpenBlindBox::OnclickOpenBtn() {
    if (m_opened || m_left) return;
    // Besides blocking a second opening, this arms the power check in OnUpdate.
    m_opened = true;
    CloseDescription();
    RefreshSelectButtonState(false);
    if (m_box) {
        if (const Ref<Animator> animator = m_box->GetInTree<Animator>(Search::All)) animator->Play(kOpenState);
        // The mesh collider has been off since OnRefresh, so from here on neither of the two on
        // the box's node takes part in ray casts.
        if (const Ref<BoxCollider> collider = m_box->Get<BoxCollider>()) collider->SetEnabled(false);
    }
    if (!OpenBlindBoxManager::Instance()->ShowPearl(BoxPoolId())) {
        UITools::ShowTips("UITip_MusselOpenFailure");
        // The two choices are already hidden, so without this the player would have no button left
        // to leave with.
        m_exitBtn->GetNode().SetActive(true);
        return;
    }
    UITools::ShowTips("UITip_MusselOpenSuccess");
    Find("PickHint")->SetActive(true);
    const Ref<Node> effect = m_box ? m_box->FindDescendant(kOpenEffect) : nullptr;
    if (!effect) return;
    effect->SetActive(true);
    // The node is captured by value because the local is gone when the callback runs.
    Tweens::After(effect, kOpenEffectSeconds, [effect] {
        if (effect) effect->SetActive(false);
    });
}

}  // namespace tide
