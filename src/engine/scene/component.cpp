/*
 * Runs a component's life: `Sync` compares the node's state with the flags and calls the hooks
 * that are due, and `Finish` ends it for good. Both go through `Call`, which logs what a hook
 * throws, while `ComponentSchedule` keeps the running ones for their updates. A registry beside
 * this, filled by `RegisterComponent`, makes components by class name or after the class of
 * another.
 */
#include "engine/scene/component.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/node.h"

namespace tide {
namespace {

struct Registry {
    using Make = std::unique_ptr<Component> (*)();

    // The keys are views, so the names must outlive the registry; `TIDE_COMPONENT` passes
    // literals.
    std::map<std::string_view, Make> byName;
    std::unordered_map<std::type_index, Make> byType;
};

Registry& Classes() {
    // Built on first use, so it is ready for whichever registration comes first.
    static Registry registry;
    return registry;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_node) Sync();
}

Callback<> Component::FindAction(std::string_view name) {
    Actions actions(*this, name);
    DescribeActions(actions);
    return actions.Found();
}

bool Component::CanRunRoutines() const {
    return !m_finished && m_node->IsActiveInTree();
}

void Component::OnUpdate() {
    // After this one call the schedule's walk passes the component over, and the next start pass
    // drops it from the updating list.
    m_hasUpdate = false;
    ComponentSchedule::Changed();
}

void Component::OnLateUpdate() {
    m_hasLateUpdate = false;
    ComponentSchedule::Changed();
}

void Component::Sync() {
    // The flag is set before the hook runs, so a `Sync` from inside `OnAwake` does not wake it
    // twice.
    if (!m_finished && m_node->IsActiveInTree() && !std::exchange(m_awake, true)) Call(&Component::OnAwake, "OnAwake");

    // Worked out after `OnAwake`, which may change the outcome: if that calls `SetEnabled(false)`,
    // `OnEnable` does not follow.
    const bool shouldRun = !m_finished && m_enabled && m_node->IsActiveInTree();
    if (std::exchange(m_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        ComponentSchedule::Enlist(*this);
        Call(&Component::OnEnable, "OnEnable");
    } else {
        ComponentSchedule::Leave(*this);
        Call(&Component::OnDisable, "OnDisable");
    }
}

void Component::Finish() {
    if (std::exchange(m_finished, true)) return;
    StopRoutines();
    // With `m_finished` set this can only stop the component, so `OnDisable` comes before
    // `OnDestroy`.
    Sync();
    if (m_awake) Call(&Component::OnDestroy, "OnDestroy");
}

void Component::Call(void (Component::*hook)(), std::string_view hookName) {
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(fmt::format("{}::{} on \"{}\"", TypeName(typeid(*this)), hookName, m_node->Path()));
    }
}

std::unique_ptr<Component> MakeComponent(std::string_view className) {
    const auto found = Classes().byName.find(className);
    return found == Classes().byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> MakeComponentLike(const Component& other) {
    const auto found = Classes().byType.find(typeid(other));
    if (found == Classes().byType.end()) {
        throw std::logic_error(TypeName(typeid(other)) + " cannot be cloned: it lacks TIDE_COMPONENT");
    }
    return found->second();
}

bool detail::RegisterComponent(std::string_view className, const std::type_info& type, Registry::Make make) {
    Classes().byType.emplace(type, make);
    // A name already taken keeps its first maker and gives false.
    return Classes().byName.emplace(className, make).second;
}

}  // namespace tide
