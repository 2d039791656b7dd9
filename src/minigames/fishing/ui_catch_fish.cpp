/*
 * Lets the player aim the net by dragging a knob and throws it on release. `OnUpdate` polls the
 * pointer: a press on the catch button starts aiming, each frame of the drag moves the knob, the
 * sight and the dotted curve, and the release passes the sight's screen position to
 * `CatchFishManager`. The window then waits for the manager's throw flag to clear before it shows
 * its buttons again. `m_isCatch` is true only while aiming.
 */
#include "minigames/fishing/ui_catch_fish.h"

#include <cmath>

#include "data/config/level_tables.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_space.h"
#include "engine/input/hits.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "level/game_world.h"
#include "minigames/fishing/catch_fish_manager.h"
#include "minigames/frame/mini_game_entry.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_class.h"

namespace tide {

TIDE_WINDOW(UICatchFish);

namespace {

constexpr int kCurveResolution = 20;
// A share of the curve's length, not of its parameter, so the dots are spread by distance.
constexpr float kDotStep = 0.05f;
constexpr float kCurveLift = 50;

}  // namespace

void UICatchFish::OnCreate() {
    m_content = Find("Content");
    m_pointer = Find("Pointer");
    m_base = Find("BG");
    m_highlighter = Find("Highlighter");
    m_dot = Find("Dot");
    m_catchFishBtn = Find("CatchFishBtn");
    m_sightBead = Find("SightBead");
    m_dotParent = Find("DotParent");
    m_back = OnClick("Back", &UICatchFish::OnClickBackButton)->GetNode();
    // The dot is only a template and stays hidden; its clones are switched on one by one.
    m_dot->SetActive(false);
    m_sightBead->SetActive(false);
    m_dotParent->SetActive(false);
    m_powerBar.Create(*this);
}

// Brings a window that was used before back to its idle state, dropping the previous dots and
// curve.
void UICatchFish::OnRefresh() {
    m_world = UserData<Ref<GameWorld>>();
    m_isCatch = false;
    for (const Ref<Node>& dot : m_dots) {
        if (dot) dot->Destroy();
    }
    m_dots.clear();
    m_curve = BezierCurve{};
    m_curveMap = BezierCurveMap{};
    RefreshControllerState(false);
    m_back->SetActive(true);
    m_catchFishBtn->SetActive(true);
    m_powerBar.InitContent(m_world && m_world->TabLevel ? m_world->TabLevel->PowerNum : 0, MiniGame::StartPower());
    CheckAddCatchFishGuide();
}

void UICatchFish::RefreshControllerState(bool shown) {
    m_content->SetActive(shown);
}

void UICatchFish::OnPress(Vec2 at) {
    const Ref<Node> top = TopHitAt(at).node;
    // A press on something in front of the window is ignored, except on a node tagged "Guide",
    // which may cover the button while the player is being taught to press it.
    if (top && !top->IsWithin(*Go()) && top->Tag() != "Guide") return;
    const Ref<CatchFishManager> manager = CatchFishManager::Instance();
    // Tests the button's rectangle itself, because aiming needs the press and not a finished
    // click. A press elsewhere, or while the net is out, ends any aiming.
    if (!m_catchFishBtn->IsActiveInTree() || !ContainsScreenPoint(m_catchFishBtn->GetRect(), at) ||
        manager->IsThorwFishingNet()) {
        m_isCatch = false;
        RefreshControllerState(false);
        return;
    }
    if (!m_world || m_world->Power <= 0) {
        UITools::ShowPowerDialog();
        return;
    }
    m_isCatch = true;
    // The knob starts in the middle of its base, so it doesn't show where the last drag left it.
    m_pointer->SetPosition(m_base->Position());
    RefreshControllerState(true);
}

void UICatchFish::OnRelease() {
    m_isCatch = false;
    // Back is hidden together with the catch button, so the player can't leave through it while
    // the net is out.
    m_back->SetActive(false);
    const Vec2 target = ScreenPosition(*m_sightBead);
    for (const Ref<Node>& node : {m_dotParent, m_sightBead, m_content, m_catchFishBtn}) node->SetActive(false);
    // Sets the manager's throw flag before returning. Without that, the next `OnUpdate` would show
    // the buttons again at once.
    CatchFishManager::Instance()->ThrowFishingNet(target);
}

void UICatchFish::OnUpdate() {
    if (Input::PointerPressed()) {
        OnPress(Input::PointerPosition());
        // A press that starts aiming goes on to `UpdatePointer` in the same frame, so the sight
        // has a position even if the release follows in the next one.
        if (!m_isCatch) return;
    } else if (Input::PointerReleased() && m_isCatch) {
        OnRelease();
        return;
    }
    // The hidden button marks a throw in progress. Once the manager frees the net, after a miss or
    // a finished pick-up, both buttons return.
    if (!m_catchFishBtn->IsActive() && !CatchFishManager::Instance()->IsThorwFishingNet()) {
        m_back->SetActive(true);
        m_catchFishBtn->SetActive(true);
    }
    if (m_isCatch) UpdatePointer();
}

void UICatchFish::UpdatePointer() {
    const Node& space = *m_pointer->Parent();
    // The base is converted by way of the screen into the space of the knob's parent, so the two
    // can be compared whatever parents they have.
    const Vec2 base = ScreenToLocal(space, ScreenPosition(*m_base));
    Vec2 knob = ScreenToLocal(space, Input::PointerPosition());
    const Vec2 offset = knob - base;
    // Keeps the knob within a circle around the base: with a limit of 100, a drag of 250 to the
    // right leaves it 100 to the right. A zero offset never reaches `normalize`, which has no
    // answer for it.
    if (glm::length(offset) > m_maxDistance) knob = base + glm::normalize(offset) * m_maxDistance;
    m_pointer->SetLocalPosition(Vec3(knob, 0));
    m_highlighter->SetLocalPosition(Vec3(base, 0));
    RefreshSightBead();
}

void UICatchFish::RefreshSightBead() {
    const Node& space = *m_pointer->Parent();
    const Vec2 deflection = Vec2(m_pointer->LocalPosition()) - ScreenToLocal(space, ScreenPosition(*m_base));
    const Rect& content = m_content->GetRect();
    const Vec2 half = content.Size() * 0.5f;
    // Scales the knob's deflection to half the content's size on each axis. With a limit of 100
    // and content 800 wide, a deflection of 50 puts the sight 200 from the middle, and full
    // deflection puts it at the edge.
    const Vec2 sight = Vec2(deflection.x / m_maxDistance * half.x, deflection.y / m_maxDistance * half.y);
    m_sightBead->SetLocalPosition(Vec3(sight, m_sightBead->LocalPosition().z));
    m_sightBead->SetActive(true);
    const Vec2 start = ScreenToLocal(*m_dotParent, ScreenPosition(*m_base));
    const Vec2 end = ScreenToLocal(*m_dotParent, ScreenPosition(*m_sightBead));
    // The middle point sits `kCurveLift` above the sight, which makes the line arch before it
    // comes down. With x running from 0 to 200, its x is 0.4 * 200 = 80.
    RefreshBezier(Vec3(start, 0), Vec3(0.4f * (start.x + end.x), end.y + kCurveLift, 0), Vec3(end, 0));
}

void UICatchFish::RefreshBezier(Vec3 start, Vec3 center, Vec3 end) {
    m_curve.Init(start, center, end);
    m_curveMap.Set(m_curve, kCurveResolution);
    std::size_t placed = 0;
    for (float u = 0; u <= 1; u += kDotStep) {
        // Dots are cloned only when there are too few and reused in later frames, so dragging
        // doesn't create new nodes each time.
        if (placed == m_dots.size()) m_dots.push_back(m_dot->Clone(m_dotParent));
        const Ref<Node>& dot = m_dots[placed++];
        dot->SetActive(true);
        dot->SetLocalPosition(Vec3(m_curveMap.Sample(u), 0));
    }
    for (std::size_t i = placed; i < m_dots.size(); ++i) m_dots[i]->SetActive(false);
    m_dotParent->SetActive(true);
    // The highlighter is turned along the line from the fourth dot to the fifth, near the start of
    // the curve. If the two coincide there is no direction, and it keeps its last angle.
    if (m_dots.size() > 4) {
        const Vec3 direction = m_dots[4]->LocalPosition() - m_dots[3]->LocalPosition();
        if (glm::length(direction) > 0) {
            const float angle = std::atan2(direction.y, direction.x) * 180 / 3.14159265f;
            m_highlighter->SetLocalEuler(Vec3(0, 0, angle));
        }
    }
}

void UICatchFish::OnClickBackButton() {
    // The manager also closes this window, so nothing else is needed here.
    CatchFishManager::Instance()->ExitCurrentArea();
}

bool UICatchFish::IsCatchSuccess() const {
    // The result of the latest throw: reset when a throw begins, so it reads false until the catch
    // has been judged.
    return CatchFishManager::Instance()->m_catchFishSuccess;
}

void UICatchFish::CheckAddCatchFishGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides || !guides->IsDoingMyGuide(NewbieGuideType::CatchFish)) return;
    guides->Add2DNewbieGuide(NewbieGuideType::CatchFish,
                             {.target = Find("CatchFishGuideArea"),
                              .clickAction = Bind(this, &UICatchFish::CheckAddCatchFishDisGuide),
                              .enableGraphicRaycaster = false,
                              .conditionClass = this});
}

void UICatchFish::CheckAddCatchFishDisGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // Checked again because the click may come after the guide has moved on.
    if (!guides || !guides->IsDoingMyGuide(NewbieGuideType::CatchFish)) return;
    guides->Add2DNewbieGuide(NewbieGuideType::CatchFish, {}, 0.1f);
}

}  // namespace tide
