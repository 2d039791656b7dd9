#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace tide {
namespace detail {

/// The bytes of a function or member pointer; all zero for a lambda.
using Operation = std::array<std::uintptr_t, 2>;

template <class Pointer>
Operation OperationOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Operation));
    Operation operation{};
    std::memcpy(operation.data(), &pointer, sizeof pointer);
    return operation;
}

/// What `Bind` returns: it becomes whichever `Callback` the receiver asks for.
template <class Function>
struct Bound {
    RefBase owner;
    Operation operation;
    Function function;
};

}  // namespace detail

/// Ties a member function to its object: `Bind(this, &UIBuild::ClickBuild)`.
template <class Owner, class Class, class Result, class... Params>
auto Bind(Owner* owner, Result (Class::*method)(Params...)) {
    auto call = [owner, method](Params... args) { (owner->*method)(std::forward<Params>(args)...); };
    return detail::Bound<decltype(call)>{RefBase(owner), detail::OperationOf(method), call};
}

/// Ties a lambda to the object it works on, which makes capturing `this` safe: `Bind(this, [this, id] { Buy(id); })`.
template <class Function>
requires std::is_class_v<Function>
auto Bind(const Object* owner, Function function) {
    return detail::Bound<Function>{RefBase(owner), {}, std::move(function)};
}

/// A function to call later. One made by `Bind` is skipped once its owner is gone, and may leave out all the
/// parameters. A bare lambda or function always runs: that is for work which must happen whoever asked for it, such
/// as granting an earned reward, and it never captures `this`. Calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function) {
        detail::Operation operation{};
        if constexpr (std::is_pointer_v<Function>) operation = detail::OperationOf(function);
        m_state = std::make_shared<State>(RefBase(), operation, std::move(function));
    }

    template <class Function>
    requires(std::invocable<Function&, Args...> || std::invocable<Function&>) Callback(detail::Bound<Function> bound) {
        if (!bound.owner) return;
        std::function<void(Args...)> function;
        if constexpr (std::invocable<Function&, Args...>) {
            function = std::move(bound.function);
        } else {
            function = [inner = std::move(bound.function)](Args...) mutable { inner(); };
        }
        m_state = std::make_shared<State>(std::move(bound.owner), bound.operation, std::move(function));
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return m_state && (m_state->owner || !m_state->owner.IsSet()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may overwrite or destroy this very callback.
        const std::shared_ptr<const State> state = m_state;
        state->function(std::forward<Args>(args)...);
    }

    /// The object it is bound to; null for a bare function or when the owner is gone.
    Object* Owner() const { return m_state ? m_state->owner.Target() : nullptr; }

    /// The same function of the same owner. A lambda equals only copies of its own callback.
    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.m_state == b.m_state) return true;
        return a && b && a.Owner() == b.Owner() && a.m_state->operation == b.m_state->operation &&
               a.m_state->operation != detail::Operation{};
    }

private:
    struct State {
        State(RefBase owner, detail::Operation operation, std::function<void(Args...)> function)
            : owner(std::move(owner)), operation(operation), function(std::move(function)) {}

        RefBase owner;
        detail::Operation operation;
        std::function<void(Args...)> function;
    };

    std::shared_ptr<const State> m_state;
};

}  // namespace tide
