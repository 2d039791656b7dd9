#include "engine/scene/component_schedule.h"

#include "platform/slot.h"

namespace tide {
namespace {

Slot<std::vector<Ref<Component>>> g_scheduled;

}  // namespace

void ComponentSchedule::Enlist(Component& component) {
    if (!std::exchange(component.m_scheduled, true)) g_scheduled->emplace_back(component);
}

void ComponentSchedule::Start() {
    std::erase_if(*g_scheduled, [](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        component->m_scheduled = component->m_running && (component->m_hasUpdate || component->m_hasLateUpdate);
        return !component->m_scheduled;
    });
    // The list grows as starting components make others, which start in the same pass.
    for (std::size_t i = 0; i < g_scheduled->size(); ++i) {
        Component* component = (*g_scheduled)[i].Get();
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
    const std::vector<Ref<Component>>& scheduled = *g_scheduled;
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        Component* component = scheduled[i].Get();
        if (component && component->m_running && component->m_started && component->*wanted) {
            component->Call(hook, hookName);
        }
    }
}

}  // namespace tide
