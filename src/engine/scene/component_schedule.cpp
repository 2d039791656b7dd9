#include "engine/scene/component_schedule.h"

#include "platform/slot.h"

namespace tide {
namespace {

struct Scheduled {
    std::vector<Ref<Component>> components;
    /// Those of them with each hook, in the same order: most components have only one, and a walk would bring each of
    /// the others into the cache to find that out. An entry that has since dropped its hook waits for the next change.
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    /// Whether a component began or stopped running, or dropped a hook, since the last start pass looked.
    bool changed = true;
};

Slot<Scheduled> g_scheduled;

}  // namespace

void ComponentSchedule::Enlist(Component& component) {
    // One that has started and has neither hook has nothing to do on the list, which would only drop it again: the
    // passive parts of a tree that is shown and hidden cost no start pass.
    if (component.m_started && !component.m_hasUpdate && !component.m_hasLateUpdate) return;
    g_scheduled->changed = true;
    if (std::exchange(component.m_scheduled, true)) return;
    g_scheduled->components.emplace_back(component);
    if (component.m_hasUpdate) g_scheduled->updating.emplace_back(component);
    if (component.m_hasLateUpdate) g_scheduled->lateUpdating.emplace_back(component);
}

void ComponentSchedule::Leave(const Component& component) {
    // One that is not on the list leaves no entry to drop.
    if (component.m_scheduled) g_scheduled->changed = true;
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
    g_scheduled->updating.clear();
    g_scheduled->lateUpdating.clear();
    for (const Ref<Component>& entry : scheduled) {
        if (entry.Get()->m_hasUpdate) g_scheduled->updating.push_back(entry);
        if (entry.Get()->m_hasLateUpdate) g_scheduled->lateUpdating.push_back(entry);
    }
    // The list grows as starting components make others, which start in the same pass.
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i].Get();
        if (component && component->m_running && !std::exchange(component->m_started, true)) {
            component->Call(&Component::OnStart, "OnStart");
        }
    }
}

void ComponentSchedule::Update() {
    Walk(g_scheduled->updating, &Component::m_hasUpdate, &Component::OnUpdate, "OnUpdate");
}

void ComponentSchedule::LateUpdate() {
    Walk(g_scheduled->lateUpdating, &Component::m_hasLateUpdate, &Component::OnLateUpdate, "OnLateUpdate");
}

void ComponentSchedule::Walk(const std::vector<Ref<Component>>& scheduled, bool Component::*wanted,
                             void (Component::*hook)(), std::string_view hookName) {
    // By index, since a hook may enlist a component, which joins the end of the list and waits for the next start pass.
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        Component* component = scheduled[i].Get();
        if (component && component->m_running && component->m_started && component->*wanted) {
            component->Call(hook, hookName);
        }
    }
}

}  // namespace tide
