#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <typeinfo>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/module/module.h"
#include "framework/module/orvex_log.h"

namespace tide {

/// Creates the modules and updates them in order of priority, the highest first. Modules are never removed; when the
/// game quits they are destroyed in the reverse of their creation order, while the scene still stands.
class OrvexEngine {
public:
    /// The host survives scene loads from now on, runs the routines, and has to call `Update` in every frame.
    static void Initialize(Ref<Component> host, OrvexLog::Handler logCallback);

    /// Priority 0 means "after all created so far". Throws for a negative one and for a second module of the class.
    template <class T>
    static Ref<T> CreateModule(std::any createParam, int priority = 0) {
        const auto make = []() -> std::unique_ptr<IModule> { return std::make_unique<T>(); };
        return static_cast<T&>(Create(typeid(T), make, createParam, priority));
    }

    template <class T>
    static Ref<T> CreateModule() {
        return CreateModule<T>(std::any());
    }

    /// Only an `int` is a priority: a bool, say, is a creation parameter.
    template <class T>
    static Ref<T> CreateModule(std::same_as<int> auto priority) {
        return CreateModule<T>(std::any(), priority);
    }

    /// The module of exactly that class; otherwise a warning and null.
    template <class T>
    static Ref<T> GetModule() {
        return static_cast<T*>(FindOrWarn(typeid(T)));
    }

    static bool Contains(const std::type_info& moduleType);

    /// What a module throws passes out, so the modules after it miss that frame.
    static void Update();
    static void DrawModulesGUIContent();

    /// The routine runs for as long as the game does. One that uses a window or any other shorter-lived object is
    /// started with `StartRoutine(owner, ...)` instead, so that it ends with it.
    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(RoutineHandle routine);
    static void StopAllCoroutines();

private:
    using Factory = std::unique_ptr<IModule> (*)();

    static IModule& Create(const std::type_info& type, Factory make, const std::any& createParam, int priority);
    static IModule* FindOrWarn(const std::type_info& type);
};

}  // namespace tide
