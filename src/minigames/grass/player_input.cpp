/*
 * Turns finger input into grass cuts. OnUpdate checks that the level accepts input, then handles
 * press, release and drag in that order. OnDrag times the press from the first grass met: a
 * release before `m_moveTIme` starts the ClickToDestroyGrass routine, while a longer hold cuts
 * inside OnDrag itself. The press flags are shared between input objects, but the timer, the
 * ground point and `isClick` belong to one object. InitGrassList has to come first, since input is
 * ignored without a world.
 */
#include "minigames/grass/player_input.h"

#include "data/config/constant_table.h"
#include "data/config/guide_tables.h"
#include "data/procedures/fsm_manager.h"
#include "engine/input/hits.h"
#include "engine/input/input.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "level/game_world.h"
#include "minigames/grass/grass_level.h"
#include "minigames/grass/grass_state.h"
#include "minigames/grass/sickle_state.h"
#include "platform/clock.h"
#include "platform/slot.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(PlayerInput);

namespace {

/// The guide steps that ask the player to cut grass.
constexpr int kGrassGuideSteps[] = {10102, 10301};
/// The layers of the HUD and of the guide: a press there is not meant for the grass.
constexpr int kUiLayers[] = {5, 13};
constexpr float kSickleLingerSeconds = 0.5f;

/// One press at a time, whichever input object sees it.
struct PressState {
    bool isDrag = false;
    bool haveMeetGrass = false;
};

Slot<PressState> g_press;

Ref<GrassState> GrassOf(const Ref<Node>& node) {
    return node ? node->GetInParents<GrassState>() : nullptr;
}

std::optional<Ray> FingerRay(Vec2 finger) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenRay(finger);
}

bool IsGrassGuideStep() {
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    const CfgTutorialsTable* step = sequence ? sequence->GetNewbieGuideInfo() : nullptr;
    return step && std::ranges::find(kGrassGuideSteps, step->Id) != std::end(kGrassGuideSteps);
}

bool IsGuideRunning() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    return guides && guides->IsDoingGuide();
}

}  // namespace

// Keeps the address of the list, not a copy, so plants appended later are seen by the tap cut.
void PlayerInput::InitGrassList(const GrassList& grassList, Ref<GameWorld> gameWorld) {
    m_grassList = &grassList;
    m_gameWorld = gameWorld;
}

bool PlayerInput::GetFirstPickObject(Vec2 screenPoint) const {
    for (const PointerHit& hit : HitsAt(screenPoint)) {
        if (!hit.onCanvas || !hit.node) continue;
        if (std::ranges::find(kUiLayers, hit.node->Layer()) != std::end(kUiLayers)) return true;
    }
    return false;
}

bool PlayerInput::NotEnoughPower() const {
    // Without the constants table the limit is 0, so cutting still stops at zero power. With a
    // limit of 5, a power of 5 is too little and 6 is enough.
    const CfgConstantTable* constants = UITools::GetConstant();
    return m_gameWorld && GrassLevel::Power(*m_gameWorld) <= (constants ? constants->StagePower4 : 0);
}

bool PlayerInput::CheckPower() {
    if (!NotEnoughPower()) return false;
    // When OnDrag calls this the hold has already reached `m_moveTIme`, so no tap cut can start
    // and the sickle goes back. If a tap cut does start, its routine sends the sickle back
    // instead.
    if (g_press->isDrag && g_press->haveMeetGrass && !CheckClickToDestroyGrass()) {
        m_sickleState->RefreshSickleState(false);
    }
    g_press->isDrag = false;
    g_press->haveMeetGrass = false;
    ShowPowerDialog();
    return true;
}

bool PlayerInput::CheckClickToDestroyGrass() {
    // With `m_moveTIme` at 0.3, a release 0.2 s after meeting grass starts the tap cut; one at 0.3
    // s or later does not, as the drag has been cutting by then.
    if (!g_press->haveMeetGrass || delayShowTime >= m_moveTIme) return false;
    isClick = true;
    StartRoutine(ClickToDestroyGrass());
    return true;
}

Vec3 PlayerInput::GetClickPoint() const {
    const std::optional<Ray> ray = FingerRay(Input::PointerPosition());
    if (!ray) return Vec3(0);
    for (const RayHit& hit : Physics::RaycastAll(*ray)) {
        if (hit.node && hit.node->Tag() == GrassLevel::kGroundTag) return hit.point;
    }
    return Vec3(0);
}

bool PlayerInput::IsInCurrentRoom(Vec3 point) const {
    return m_gameWorld && GrassLevel::IsInRoomDepth(*m_gameWorld, point.z);
}

bool PlayerInput::IsDrag() {
    return g_press->isDrag;
}

bool PlayerInput::HaveMeetGrass() {
    return g_press->haveMeetGrass;
}

void PlayerInput::Describe(Fields& fields) {
    fields("sickleState", m_sickleState);
    fields("clickRange", m_clickRange);
    fields("moveTime", m_moveTIme);
}

void PlayerInput::OnAwake() {
    *g_press = {};
    m_clickGrass = nullptr;
    delayShowTime = 0;
    isClick = false;
}

void PlayerInput::OnUpdate() {
    if (!CanHandleInput()) {
        // A press held through a blocked stretch does not resume as a drag; it takes a new press
        // to set the flag again.
        g_press->isDrag = false;
        return;
    }
    const Vec2 finger = Input::PointerPosition();
    if (Input::PointerPressed() && !OnPress(finger)) return;
    // Release comes before drag, so the frame in which the finger lifts no longer moves the sickle
    // or cuts.
    if (Input::PointerReleased()) OnRelease();
    if (g_press->isDrag) OnDrag(finger);
}

bool PlayerInput::CanHandleInput() const {
    return FsmManager::Exists() && FsmManager::Instance()->IsInBattle() && !isClick && m_gameWorld &&
           GrassLevel::IsReadyForInput(*m_gameWorld);
}

bool PlayerInput::OnPress(Vec2 finger) {
    // Three cases: in a grass guide step the press must fall in the guide's area; during other
    // guides it is ignored; with no guide it must miss the UI layers.
    bool meant = false;
    if (IsGrassGuideStep()) {
        // The instance needs no test here, because IsGrassGuideStep is true only when the sequence
        // exists.
        meant = NewbieGuideSequence::Instance()->IsClickGuideArea();
    } else if (!IsGuideRunning()) {
        meant = !GetFirstPickObject(finger);
    }
    if (!meant) return true;
    if (NotEnoughPower()) {
        ShowPowerDialog();
        return false;
    }
    g_press->isDrag = true;
    return true;
}

void PlayerInput::OnRelease() {
    if (g_press->haveMeetGrass && !CheckClickToDestroyGrass()) m_sickleState->RefreshSickleState(false);
    g_press->isDrag = false;
    g_press->haveMeetGrass = false;
}

void PlayerInput::OnDrag(Vec2 finger) {
    delayShowTime += Clock::Delta();
    const std::optional<Ray> ray = FingerRay(finger);
    const std::optional<RayHit> hit = ray ? Physics::Raycast(*ray) : std::nullopt;
    if (!hit || !hit->node) return;
    // Until grass is met the timer is put back to zero, so it measures the time since the first
    // grass, not since the press. This must come before the comparison below, or a long drag over
    // bare ground would already move the sickle.
    if (!g_press->haveMeetGrass) delayShowTime = 0;
    if (delayShowTime >= m_moveTIme) m_sickleState->RefreshSicklePosition(hit->point);
    const Ref<Node> grass = hit->node;
    if (grass->Tag() != GrassState::kGrassTag || !IsInCurrentRoom(grass->Position())) return;
    if (!g_press->haveMeetGrass) {
        g_press->haveMeetGrass = true;
        // Kept for the tap cut, which falls back on this plant when none lies near enough to the
        // ground point.
        m_clickGrass = grass;
        m_clickPoint = GetClickPoint();
        m_sickleState->RefreshSickleState(true, m_clickPoint);
    }
    if (delayShowTime < m_moveTIme) return;
    if (const Ref<GrassState> state = GrassOf(grass)) {
        m_sickleState->PlaySickleAnimation();
        state->DestroyGrass();
        CheckPower();
    }
}

Routine PlayerInput::ClickToDestroyGrass() {
    // Waits out the rest of the swing: after a release at 0.1 s with `m_moveTIme` at 0.3, the
    // first cut comes 0.2 s later.
    co_await Seconds(m_moveTIme - delayShowTime);
    bool cutAny = false;
    // By index, since the level may still be appending plants that finish loading.
    for (std::size_t i = 0; m_gameWorld && m_grassList && i < m_grassList->size(); ++i) {
        const Ref<GrassState> state = GrassOf((*m_grassList)[i]);
        if (!state || state->HaveDestroy()) continue;
        const Vec3 position = state->GetNode().Position();
        // Measured on the ground plane, so height does not count; a plant at exactly
        // `m_clickRange` is still cut.
        if (glm::distance(Vec2(position.x, position.z), Vec2(m_clickPoint.x, m_clickPoint.z)) > m_clickRange) {
            continue;
        }
        // Tested before each cut, since the cuts before it may have used up the power.
        if (NotEnoughPower()) continue;
        m_sickleState->PlaySickleAnimation();
        state->DestroyGrass();
        cutAny = true;
        co_await NextFrame();
    }
    // The ray goes on past the pressed plant to the ground, so the point can be out of range of
    // that plant. It is then cut alone, so that a tap on grass does not end without a cut.
    if (!cutAny && !NotEnoughPower()) {
        const Ref<GrassState> first = GrassOf(m_clickGrass);
        if (first && !first->HaveDestroy()) {
            m_sickleState->PlaySickleAnimation();
            first->DestroyGrass();
        }
    }
    co_await Seconds(kSickleLingerSeconds);
    m_sickleState->RefreshSickleState(false);
    // Input stays blocked while the sickle returns. The release at 0.1 s above gives 0.2 + 0.5 +
    // 0.3 = 1 s, plus a frame for each plant cut by the loop.
    co_await Seconds(m_moveTIme);
    isClick = false;
    if (NotEnoughPower()) ShowPowerDialog();
}

void PlayerInput::ShowPowerDialog() {
    UITools::ShowPowerDialog();
}

}  // namespace tide
