#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/slot.h"

namespace tide {

/// The base of a component class `T` that exists once. The first to wake registers itself and any other destroys its
/// own node; once the registered one is destroyed, the next to wake takes its place. An override of `OnAwake` calls
/// this one first and goes on only if `HasCreateSuccessfully`.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Null while none is registered.
    static Ref<T> Instance() { return Registered(); }
    static void SetInstance(Ref<T> instance) { Registered() = std::move(instance); }

    bool HasCreateSuccessfully = false;

protected:
    void OnAwake() override {
        const Ref<T> other = Instance();
        HasCreateSuccessfully = !other || other->GetNode().IsDoomed();
        if (HasCreateSuccessfully) {
            SetInstance(static_cast<T*>(this));
        } else {
            GetNode().Destroy();
        }
    }

private:
    static Ref<T>& Registered() {
        static Slot<Ref<T>> registered;
        return *registered;
    }
};

}  // namespace tide
