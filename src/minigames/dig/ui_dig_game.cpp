/*
 * Hosts one dig from opening to result. OnRefresh resumes the scene the world holds under m_key,
 * or creates one and registers it there; OnUpdate then mirrors the scene's share in the bar, the
 * text and the pull button. There are two ways out, both guarded by m_leaving and finished after a
 * fade: a pull settles success, sends the result and destroys the scene, while going back only
 * hides it so that the dig can go on later. Guide steps are chained through their click actions
 * and can make the pull certain.
 */
#include "minigames/dig/ui_dig_game.h"

#include <fmt/format.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/assets/asset.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/module/orvex_log.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "minigames/dig/dig_game.h"
#include "minigames/dig/fade_camera.h"
#include "platform/random.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"
#include "ui/windows/ui_root.h"
#include "ui/windows/window_class.h"
#include "ui/windows/window_manager.h"

namespace tide {

TIDE_WINDOW(UIDigGame);

namespace {

/// Far below the level, where its camera never looks.
constexpr Vec3 kDigScenePlace{0, -200, 0};
constexpr float kFadeStartOpacity = 0.3f;
constexpr float kFadeSeconds = 1;
constexpr int kPercentStepOnce = 11404;
constexpr int kPercentStepAgain = 11403;

Ref<NewbieGuideManager> Guides() {
    return NewbieGuideManager::Instance();
}

bool IsGuide(NewbieGuideType type) {
    return Guides() && Guides()->IsDoingMyGuide(type);
}

}  // namespace

// The entity id keeps objects with the same model name apart: a model "Root" on entity 12 gives
// "Root#12", and with neither the key is "#0".
std::string UIDigGame::DigKey(const MiniGameEntry& entry) {
    const std::string name = entry.model ? entry.model->Name() : std::string();
    return fmt::format("{}#{}", name, entry.pickItem ? entry.pickItem->EntityID() : 0);
}

void UIDigGame::OnCreate() {
    m_powerBar.Create(*this, PowerBar::Options{.showTips = false});
    m_progress = Find<Image>("Progress");
    m_percent = Find<Text>("Percent");
    m_drag = Find("Drag");
    m_dragGrey = Find("DragGrey");
    m_digIcon = Find("DigIcon");
    m_stepArea = Find("step_01");
    m_hitGuide = Find("hitGuide");
    OnClick("Drag", &UIDigGame::ClickDrag);
    OnClick("Back", &UIDigGame::ClickBack);
}

Ref<FadeCamera> UIDigGame::UiFade() const {
    const Ref<WindowManager> windows = WindowManager::Instance();
    const Ref<Camera> camera = windows && windows->Root() ? windows->Root()->UICamera() : nullptr;
    // The UI camera gets its fade component on first use. Callers must allow for null, which is
    // returned while there is no window root or camera.
    return camera ? camera->GetNode().GetOrAdd<FadeCamera>() : nullptr;
}

void UIDigGame::OnRefresh() {
    m_entry = MiniGameEntry::From(*this);
    m_key = DigKey(m_entry);
    const Ref<GameWorld> world = m_entry.world;
    if (world && world->IsContinueDig(m_key)) {
        // A resumed scene is taken as it was left; running RecoverData on it would cover its cells
        // again.
        dig = world->GetDigGameObject(m_key);
        m_digGame = dig ? dig->GetInTree<DigGame>(Search::All) : nullptr;
    } else if (const Asset<Template> scene = TryLoadAsset<Template>(kDigTemplate)) {
        dig = scene->Instantiate();
        dig->SetName(fmt::format("Dig{}", world ? world->GetContinueDigNum() : 0));
        dig->SetPosition(kDigScenePlace);
        m_digGame = dig->GetInTree<DigGame>(Search::All);
        if (m_digGame) {
            m_digGame->InitDigGame(world, this);
            // Comes after InitDigGame, which looks up the background row, and before RecoverData,
            // which measures the clone made here.
            m_digGame->SetDigObj(m_entry.model);
            m_digGame->RecoverData();
        }
        if (world) world->AddDigItem(m_key, dig);
    } else {
        OrvexLog::Error(std::string("[Game] missing the dig scene ") + kDigTemplate);
    }
    m_hitGuide->SetActive(true);
    m_digIcon->SetActive(false);
    if (m_digGame) {
        const float limit = m_entry.row ? m_entry.row->UpperLimit : 1;
        // Keeps the limit above 0 and at most 1: 0.7 stays, while 0 and 3 both become 1. In a
        // resumed dig the share follows at the next opened cell.
        m_digGame->digLimit = limit > 0 ? std::min(limit, 1.0f) : 1;
    }

    Go()->SetActive(true);
    // A resumed scene still refers to the window and world of its last opening. For a new scene
    // this sets the same values again.
    if (m_digGame) m_digGame->InitDigGame(world, this);
    if (dig) dig->SetActive(true);
    if (m_digGame) m_digGame->FadeInCamera();
    if (const Ref<FadeCamera> fade = UiFade()) {
        // Same start and length as the dig camera's fade, so both pictures brighten together.
        fade->opacity = kFadeStartOpacity;
        fade->FadeIn(kFadeSeconds);
    }
    const int powerNum = world && world->TabLevel ? world->TabLevel->PowerNum : 0;
    m_powerBar.InitContent(powerNum, MiniGame::StartPower());
    canDrag = false;
    isGuideDrag = false;
    m_leaving = false;
    AddGuideSteps();
}

void UIDigGame::OnUpdate() {
    const float percent = m_digGame ? m_digGame->Percent() : 0;
    m_progress->SetFill(percent);
    m_percent->SetText(fmt::format("{}%", ToInt(percent * 100)));
    // Pulling takes at least one uncovered point. Without a scene the share is 0 and the grey
    // button stays.
    canDrag = percent > 0;
    m_drag->SetActive(canDrag);
    m_dragGrey->SetActive(!canDrag);
    // The held test takes the icon away on release even if the scene has not updated its own flag
    // yet.
    const bool digging = m_digGame && m_digGame->IsInput() && Input::PointerHeld();
    m_digIcon->SetActive(digging);
    if (digging) {
        const Vec2 at = ScreenToLocal(*m_stepArea, Input::PointerPosition());
        m_digIcon->SetLocalPosition(Vec3(at, m_digIcon->LocalPosition().z));
    }
}

void UIDigGame::HideHitGuide() {
    if (m_hitGuide) m_hitGuide->SetActive(false);
}

void UIDigGame::ClickDrag() {
    if (m_leaving || !canDrag || !m_digGame) return;
    // Once enough is dug there is nothing to warn about and the pull starts at once. In the dig
    // guide the dialog comes up even then.
    if (m_digGame->HaveAllDig() && !IsGuide(NewbieGuideType::DigGame)) return StartPull();
    UITools::ShowContentDialog("是否拔出？", fmt::format("当前拔出成功率 {}%", ToInt(m_digGame->Percent() * 100)),
                               Bind(this, &UIDigGame::StartPull));
}

void UIDigGame::StartPull() {
    // The dialog may be confirmed after another way out has begun.
    if (m_leaving) return;
    m_leaving = true;
    if (const Ref<FadeCamera> fade = UiFade()) fade->FadeOut(kFadeSeconds);
    if (m_digGame) {
        // The result waits for the fade to end; without a scene there is nothing to wait for.
        m_digGame->FadeOutCamera(Bind(this, &UIDigGame::OnPullFaded));
    } else {
        OnPullFaded();
    }
}

void UIDigGame::OnPullFaded() {
    if (const Ref<FadeCamera> fade = UiFade()) {
        // The UI camera belongs to the window root and outlives this window, so its picture must
        // be restored or the remaining UI would stay dark.
        fade->StopFade();
        fade->opacity = 1;
    }
    bool success = false;
    const float percent = m_digGame ? m_digGame->Percent() : 0;
    // The cases are tried in order: a guided pull and an exhibit succeed whatever the share, and
    // only the rest depends on chance.
    if (isGuideDrag) {
        OrvexLog::Log("新手引导: 完整");
        isGuideDrag = false;
        success = true;
    } else if (m_entry.row && m_entry.row->Size == kExhibitSize) {
        OrvexLog::Log("展品人参: 完整");
        // A full share wins without a roll. Below that the share is the chance: at 0.25 a roll of
        // 0.2 wins and one of 0.3 loses.
        success = true;
    } else if (percent >= 1 || Random::Stream().Value() < percent) {
        OrvexLog::Log("完整");
        success = true;
    } else {
        OrvexLog::Log("不完整");
        // Must run before the scene is destroyed, as the scene holds the uncut triangle list and
        // the reference to the object.
        if (m_digGame) m_digGame->CutDigObject();
    }
    const Ref<GameWorld> world = m_entry.world;
    const Ref<Node> scene = dig;
    MiniGame::SendResult(success);
    UITools::CloseWindow<UIDigGame>();
    if (scene) scene->Destroy();
    // Otherwise the world would keep an entry for a destroyed scene, and the next opening with
    // this key would try to resume it.
    if (world) world->RemoveDigItem(m_key);
}

void UIDigGame::ClickBack() {
    if (m_leaving) return;
    UITools::ShowDialog("请确认是否返回，现在返回将无法获得该物品。", Bind(this, [this] {
                            // Tested again because a pull may have started while the dialog was
                            // open.
                            if (m_leaving) return;
                            m_leaving = true;
                            if (const Ref<FadeCamera> fade = UiFade()) fade->FadeOut(kFadeSeconds);
                            if (m_digGame) {
                                m_digGame->FadeOutCamera(Bind(this, &UIDigGame::OnBackFaded));
                            } else {
                                OnBackFaded();
                            }
                        }));
}

void UIDigGame::OnBackFaded() {
    if (const Ref<FadeCamera> fade = UiFade()) {
        fade->StopFade();
        fade->opacity = 1;
    }
    const Ref<Node> scene = dig;
    MiniGame::SendExit();
    // Hidden but neither destroyed nor removed from the world, so OnRefresh finds it under the
    // same key with its open cells.
    if (scene) scene->SetActive(false);
    UITools::CloseWindow<UIDigGame>();
}

void UIDigGame::AddGuideSteps() {
    if (IsGuide(NewbieGuideType::DigGame)) {
        Guides()->Add2DNewbieGuide(NewbieGuideType::DigGame, {.clickAction = Bind(this, &UIDigGame::AddDigAreaStep)});
    } else if (IsGuide(NewbieGuideType::DigExhibits)) {
        Guides()->Add2DNewbieGuide(NewbieGuideType::DigExhibits, {});
    }
}

// The scene is passed as the step's condition, through which the guide can read DigProgress.
void UIDigGame::AddDigAreaStep() {
    Guides()->Add2DNewbieGuide(NewbieGuideType::DigGame, {.target = Find("DigGuideArea"),
                                                          .clickAction = Bind(this, &UIDigGame::OnDigAreaStepDone),
                                                          .conditionClass = m_digGame});
}

void UIDigGame::OnDigAreaStepDone() {
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    const CfgTutorialsTable* step = sequence ? sequence->GetNewbieGuideInfo() : nullptr;
    const int id = step ? step->Id : 0;
    // This id asks for more digging, so the same step is added again. The other id leads on to the
    // percent step, and any further one ends the chain.
    if (id == kPercentStepAgain) return AddDigAreaStep();
    if (id != kPercentStepOnce) return;
    Guides()->Add2DNewbieGuide(NewbieGuideType::DigGame, {.target = Find("PercentGuideArea"),
                                                          .clickAction = Bind(this, [this] {
                                                              // Set before the drag step is added, so that the
                                                              // pull it leads to succeeds in OnPullFaded whatever
                                                              // the share. OnRefresh clears it for the next
                                                              // opening.
                                                              isGuideDrag = true;
                                                              Guides()->Add2DNewbieGuide(
                                                                  NewbieGuideType::DigGame,
                                                                  {.target = Find("DragGuideArea"),
                                                                   .clickAction = Bind(this, &UIDigGame::ClickDrag)});
                                                          })});
}

}  // namespace tide
