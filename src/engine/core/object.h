#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace tide {

class Object;

namespace detail {

/// What an object shares with its references; it lives as long as any of them.
struct Lifeline {
    Object* target;
    std::uint32_t holders;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& referenceType);

}  // namespace detail

/// A class's name as written in the source, without the namespace.
std::string TypeName(const std::type_info& type);

/// Anything that others refer to without owning it: nodes, components, windows, modules, entities. An object can be
/// the target of a `Ref`, and the owner of callbacks and routines, which all end when it does.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// How many exist now, of every class.
    static std::size_t LiveCount();

    /// Unique in the process, never reused.
    std::uint64_t InstanceId() const { return m_instanceId; }

    /// Stops every routine that this object owns.
    void StopRoutines() { ++m_routineEpoch; }
    /// Changes whenever the object's routines are stopped.
    virtual std::uint32_t RoutineEpoch() const { return m_routineEpoch; }
    /// False while the object is deactivated: a routine started then does not run.
    virtual bool CanRunRoutines() const { return true; }

private:
    friend class RefBase;
    friend void Retire(std::unique_ptr<Object> object);

    detail::Lifeline* m_lifeline;
    std::uint64_t m_instanceId;
    std::uint32_t m_routineEpoch = 0;
};

/// Ends an object that is not part of the scene, such as a closed window. Its references read null at once, but its
/// memory lasts to the end of the frame, so it may retire itself from inside one of its own functions.
void Retire(std::unique_ptr<Object> object);

/// Frees what was retired; the frame calls it.
void FreeRetiredObjects();

/// The part of `Ref` that does not depend on the target's class.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* target) : m_lifeline(target ? target->m_lifeline : nullptr) { Hold(); }
    RefBase(const RefBase& other) : m_lifeline(other.m_lifeline) { Hold(); }
    RefBase(RefBase&& other) noexcept : m_lifeline(std::exchange(other.m_lifeline, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(m_lifeline, other.m_lifeline);
        return *this;
    }
    ~RefBase();

    explicit operator bool() const { return Target() != nullptr; }
    Object* Target() const { return m_lifeline ? m_lifeline->target : nullptr; }
    /// Whether it was ever given a target, alive or not.
    bool IsSet() const { return m_lifeline != nullptr; }
    /// Starts bringing what tells whether the target lives into the cache, for a walk that will soon ask many.
    void Prefetch() const { __builtin_prefetch(m_lifeline); }

private:
    void Hold() {
        if (m_lifeline) ++m_lifeline->holders;
    }

    detail::Lifeline* m_lifeline = nullptr;
};

/// A weak reference to an `Object`. It reads null once the target is destroyed and throws when dereferenced then, so
/// holding one is always safe. A member of this type needs only a forward declaration of `T`.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

    /// The target or null. For use on the spot: never store the pointer.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const {
        if (!Target()) detail::ThrowDeadReference(typeid(Ref));
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }
};

}  // namespace tide
