#pragma once

#include "engine/core/object.h"
#include "platform/slot.h"

namespace tide {

/// The base of a plain class `T` with one instance, which is made on first use and lasts until the game quits.
template <class T>
class Singleton : public Object {
public:
    static Ref<T> Instance() {
        static Slot<T> instance;
        return *instance;
    }
};

}  // namespace tide
