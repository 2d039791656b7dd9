#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

/// Calls the running components' start, update and late-update hooks, in the order they began to run.
class ComponentSchedule {
public:
    /// A component began running.
    static void Enlist(Component& component);
    /// A component stopped running.
    static void Leave(const Component& component);
    /// Says that a component turned out to have no update or late-update hook. This, a component enlisted and one on
    /// the list that stops make the next start pass look over the list again, which it otherwise skips.
    static void Changed();

    static void Start();
    static void Update();
    static void LateUpdate();

private:
    static void Walk(const std::vector<Ref<Component>>& scheduled, bool Component::*wanted, void (Component::*hook)(),
                     std::string_view hookName);
};

}  // namespace tide
