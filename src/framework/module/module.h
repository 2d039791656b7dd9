#pragma once

#include <any>

#include "engine/core/object.h"

namespace tide {

/// A service that `OrvexEngine` creates once and updates in every frame. Modules derive from `ModuleSingleton`.
class IModule : public Object {
public:
    /// Called right after construction, with the parameter given to `OrvexEngine::CreateModule` (empty for none).
    virtual void OnCreate(const std::any& /*createParam*/) {}
    virtual void OnUpdate() {}
    /// Draws the module's status lines in the developer console, with `ConsoleGUI`.
    virtual void OnGUI() {}
};

}  // namespace tide
