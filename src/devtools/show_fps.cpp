/*
 * Counts frames while the display is on, turns them into a rate whenever the update interval has
 * passed, and draws the latest rate. One instance is held in a slot that is filled on awake and
 * emptied on destroy, and Create returns that instance if there is one.
 */
#include "devtools/show_fps.h"

#include "engine/gui/gui.h"
#include "engine/scene/node.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Ref<ShowFPS>> g_instance;

}  // namespace

TIDE_COMPONENT(ShowFPS);

Ref<ShowFPS> ShowFPS::instance() {
    return *g_instance;
}

Ref<ShowFPS> ShowFPS::Create() {
    if (*g_instance) return *g_instance;
    const Ref<Node> node = Node::Create("ShowFPS");
    node->KeepAcrossLoads();
    return node->Add<ShowFPS>();
}

void ShowFPS::OnAwake() {
    *g_instance = Ref<ShowFPS>(this);
    m_shown = false;
}

void ShowFPS::OnDestroy() {
    // Clears the slot only if it still names this component, so a newer instance stays registered.
    if (*g_instance == Ref<ShowFPS>(this)) *g_instance = nullptr;
}

void ShowFPS::OnStart() {
    f_LastInterval = Clock::RealTime();
    i_Frames = 0;
}

void ShowFPS::OnUpdate() {
    if (!m_shown) return;
    ++i_Frames;
    const double now = Clock::RealTime();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Divides by the time that really passed, not by the nominal interval: 31 frames in 0.52
    // seconds give 59.62.
    f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = now;
}

std::string ShowFPS::Caption() const {
    return fmt::format("<size=60><color=#ff0000> FPS:{:.2f}</color></size>", f_Fps);
}

void ShowFPS::OnGUI() {
    if (!m_shown) return;
    const float height = static_cast<float>(Display::Size().y);
    Gui::Label({0, height - 100, 400, 200}, Caption());
}

}  // namespace tide
