#pragma once

#include <typeinfo>

#include "framework/module/module.h"

namespace tide {
namespace detail {

void WarnModuleMissing(const std::type_info& type);
[[noreturn]] void ThrowSecondModule(const std::type_info& type);

}  // namespace detail

/// The base of every module class `T`, which gives it its one `Instance`.
///
///     class EnergyManager final : public ModuleSingleton<EnergyManager> { ... };
template <class T>
class ModuleSingleton : public IModule {
public:
    /// Before the module is created this logs a warning and gives a null `Ref`, which throws when it is used.
    static Ref<T> Instance() {
        if (!s_instance) detail::WarnModuleMissing(typeid(T));
        return static_cast<T*>(s_instance);
    }

    static bool Exists() { return s_instance != nullptr; }

protected:
    ModuleSingleton() {
        if (s_instance) detail::ThrowSecondModule(typeid(T));
        s_instance = this;
    }
    ~ModuleSingleton() override { s_instance = nullptr; }

private:
    // Only points at what the engine's slot owns. A slot of its own would be cleared before the modules are, and so
    // hide this one from the destructors of those created after it.
    static inline ModuleSingleton* s_instance = nullptr;
};

}  // namespace tide
