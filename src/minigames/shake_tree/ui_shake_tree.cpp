/*
 * Runs the window around one shaking of a tree: it looks up the tree of the tapped object, shows
 * the start screen and hands over to `ShakeTree` once the player starts. `OnRefresh` sets up the
 * state for an opening and gives the tree a reference back to this window, through which it can
 * reach the bar, the tips and the guide steps. From then on `m_started` decides what is possible:
 * going back works only before the start, and starting works only once.
 */
#include "minigames/shake_tree/ui_shake_tree.h"

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_manager.h"
#include "framework/input/input_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "minigames/shake_tree/fall_item.h"
#include "minigames/shake_tree/shake_tree.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_class.h"

namespace tide {

TIDE_WINDOW(UIShakeTree);

namespace {

// In the local units of the tips' parent node, as the move is a local one.
constexpr float kTipsRise = 200;
constexpr float kTipsSeconds = 0.5f;
constexpr float kShakeSeconds = 0.3f;
constexpr Vec3 kShakeStrength{0.03f, 0, 0};
constexpr int kShakeVibrato = 50;
constexpr float kShakeRandomness = 10;

void EnableCursor(bool enabled) {
    if (InputManager::Exists()) InputManager::Instance()->EnableCursor(enabled);
}

}  // namespace

void UIShakeTree::OnCreate() {
    m_powerBar.Create(*this);
    m_progress = Find<Image>("Progress");
    m_getItemTips = Find("GetItemTips");
    m_getItemTips->SetActive(false);
    OnClick("Back", &UIShakeTree::ExitToGame);
    OnClick("StartShakeButton", &UIShakeTree::OnClickStartShakeTree);
    // A skipped guide drops its steps: what it held must fall again.
    EventGrouper.AddListener<NewbieGuideEvent::Skipped>(Bind(this, [](const NewbieGuideEvent::Skipped& message) {
        // The pause flag is static, so it can be cleared even when no tree was found. The skipping
        // of another guide leaves it alone.
        if (message.Type == NewbieGuideType::ShakeTree) ShakeTree::SetShakePause(false);
    }));
}

void UIShakeTree::OnRefresh() {
    m_entry = MiniGameEntry::From(*this);
    // Both the start and the way back test this flag, so a window shown again after a shaking
    // would answer neither if it kept its old value.
    m_started = false;
    m_shakeTree = m_entry.model ? m_entry.model->GetInTree<ShakeTree>(Search::All) : nullptr;
    if (m_shakeTree) {
        m_shakeTree->ui_ShakeTree = this;
        // A tree that was set up before is not set up again; only the bar, which an earlier
        // shaking may have run down, goes back to full.
        if (!m_shakeTree->HaveInit()) {
            m_shakeTree->Init(m_entry.pickItem);
        } else {
            RefreshPrograss(1);
        }
    }
    // From here to the progress bar's root, the lines undo what `OnClickStartShakeTree` and
    // `ExitToGame` switch, so a reused window begins at its start screen.
    Go()->SetActive(true);
    Find("StartShake")->SetActive(true);
    Find("Back")->SetActive(true);
    Find("Mask")->SetActive(true);
    Find("ProgressRoot")->SetActive(false);
    const int powerNum = m_entry.world && m_entry.world->TabLevel ? m_entry.world->TabLevel->PowerNum : 0;
    m_powerBar.InitContent(powerNum, MiniGame::StartPower());
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (guides && guides->IsDoingMyGuide(NewbieGuideType::ShakeTree)) {
        guides->Add2DNewbieGuide(
            NewbieGuideType::ShakeTree,
            {.target = Find("ShakeButtonGuideArea"), .clickAction = Bind(this, &UIShakeTree::OnClickStartShakeTree)});
    }
}

// A shaking turns the cursor off and nothing else in this window turns it on again, so it must
// happen here, whichever way the window ends.
void UIShakeTree::OnDestroy() {
    EnableCursor(true);
}

void UIShakeTree::OnClickStartShakeTree() {
    // The guide step and the button both lead here; without the flag a second call would charge
    // the stamina twice. With no tree nothing is charged at all.
    if (m_started || !m_shakeTree) return;
    m_started = true;
    if (m_entry.pickItem) m_entry.pickItem->haveShaked = true;
    Find("StartShake")->SetActive(false);
    Find("Back")->SetActive(false);
    Find("Mask")->SetActive(false);
    Find("ProgressRoot")->SetActive(true);
    SendMessage(BattleEvent::Shake2BattlePowerChange{.changeNum = m_entry.row ? m_entry.row->StaminaC : 0});
    m_shakeTree->StartShakeTree();
    if (m_entry.world) {
        m_entry.world->ShakeCamera(kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true);
    }
    EnableCursor(false);
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/effect_yaoshu");
}

void UIShakeTree::ExitToGame() {
    // Once the stamina is charged, the exit message, which stands for leaving without a charge,
    // must not be sent.
    if (m_started) return;
    MiniGame::SendExit();
    Go()->SetActive(false);
    UITools::CloseWindow<UIShakeTree>();
}

void UIShakeTree::RefreshPrograss(float share) {
    if (m_progress) m_progress->SetFill(share);
}

// The tips node is a hidden template. Each catch gets its own clone, so several tips can rise at
// once, and each clone destroys itself at the top: one placed at a local y of 50 moves to 250 and
// is gone.
void UIShakeTree::ShowGetItemTips(Vec3 worldPosition, int count) {
    const Ref<Camera> camera = m_entry.world ? m_entry.world->GetCamera() : Camera::Main();
    if (!camera || !m_getItemTips) return;
    const Ref<Node> root = m_getItemTips->ParentNode();
    const Ref<Node> tips = m_getItemTips->Clone(root);
    const Vec2 at = ProjectToLocal(*root, *camera, worldPosition);
    tips->SetLocalPosition(Vec3(at, m_getItemTips->LocalPosition().z));
    if (const Ref<Text> label = tips->GetInTree<Text>(Search::All)) label->SetText("+" + std::to_string(count));
    tips->SetActive(true);
    Tweens::MoveLocalY(tips, at.y + kTipsRise, kTipsSeconds).OnComplete([tips] {
        if (tips) tips->Destroy();
    });
}

void UIShakeTree::AddClickItemGuide(Ref<FallItem> item, Callback<> onCompleted) {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    // On this early return `onCompleted` is dropped without being called.
    if (!guides || !camera || !item) return;
    // The item's position is read once, here, so the step fits an item that hangs still.
    guides->Add3DNewbieGuide(NewbieGuideType::ShakeTree,
                             {.target = Find("ClickItemGuideArea"), .clickAction = std::move(onCompleted)},
                             {*camera, item->GetNode().Position()});
}

void UIShakeTree::AddTimeGuide(std::function<void()> onCompleted) {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides) return;
    guides->Add2DNewbieGuide(NewbieGuideType::ShakeTree,
                             {.target = Find("TimeGuideArea"),
                              .clickAction = Bind(this, [onCompleted = std::move(onCompleted)] { onCompleted(); })});
}

}  // namespace tide
