#include "engine/scene/component_schedule.h"

#include "platform/slot.h"

namespace tide {
namespace {

struct Scheduled {
    std::vector<Ref<Component>> components;
    /// Whether a component began or stopped running, or dropped a hook, since the last start pass looked.
    bool changed = true;
};

Slot<Scheduled> g_scheduled;

}  // namespace

void ComponentSchedule::Enlist(Component& component) {
    g_scheduled->changed = true;
    if (!std::exchange(component.m_scheduled, true)) g_scheduled->components.emplace_back(component);
}

void ComponentSchedule::Changed() {
    g_scheduled->changed = true;
}

void ComponentSchedule::Start() {
    // Unchanged, the list keeps every entry, and each running component on it has started. Entries of destroyed
    // components wait for the next change, which their ending makes; the walks pass over them.
    if (!std::exchange(g_scheduled->changed, false)) return;
    std::vector<Ref<Component>>& scheduled = g_scheduled->components;
    std::erase_if(scheduled, [](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        component->m_scheduled = component->m_running && (component->m_hasUpdate || component->m_hasLateUpdate);
        return !component->m_scheduled;
    });
    // The list grows as starting components make others, which start in the same pass.
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i].Get();
        if (component && component->m_running && !std::exchange(component->m_started, true)) {
            component->Call(&Component::OnStart, "OnStart");
        }
    }
}

void ComponentSchedule::Update() {
    Walk(&Component::m_hasUpdate, &Component::OnUpdate, "OnUpdate");
}

void ComponentSchedule::LateUpdate() {
    Walk(&Component::m_hasLateUpdate, &Component::OnLateUpdate, "OnLateUpdate");
}

void ComponentSchedule::Walk(bool Component::*wanted, void (Component::*hook)(), std::string_view hookName) {
    const std::vector<Ref<Component>>& scheduled = g_scheduled->components;
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        Component* component = scheduled[i].Get();
        if (component && component->m_running && component->m_started && component->*wanted) {
            component->Call(hook, hookName);
        }
    }
}

}  // namespace tide
