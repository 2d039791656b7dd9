#pragma once

#include <any>

#include "engine/core/object.h"

namespace tide {

/// A service that `OrvexEngine` creates once and updates in every frame. Modules derive from `ModuleSingleton`.
class IModule : public Object {
public:
    /// Called right after construction, with the parameter given to `OrvexEngine::CreateModule` (empty for none).
    virtual void OnCreate(const std::any& /*createParam*/) {}
    /// Draws the module's status lines in the developer console, with `ConsoleGUI`.
    virtual void OnGUI() {}

private:
    friend class OrvexEngine;

    // The default takes the module out of the frame's updates, so that one without an update costs nothing in a frame.
    // It is private so that an override cannot call it by mistake.
    virtual void OnUpdate() { m_updates = false; }

    bool m_updates = true;
};

}  // namespace tide
