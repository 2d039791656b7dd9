#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace tide {

struct RoutineTask;

/// `co_await NextFrame()` resumes in the next frame.
class NextFrame {
public:
    NextFrame();
    bool IsDone() const;

private:
    std::int64_t m_startFrame;
};

/// `co_await Seconds(1.5f)` waits for game time, and for at least one frame.
class Seconds {
public:
    explicit Seconds(float seconds);
    bool IsDone() const;

private:
    NextFrame m_nextFrame;
    double m_end;
};

/// As `Seconds`, whatever the time scale.
class RealSeconds {
public:
    explicit RealSeconds(float seconds);
    bool IsDone() const;

private:
    NextFrame m_nextFrame;
    double m_end;
};

/// `co_await Until([&] { return ready; })` tests at once and then once a frame.
template <std::predicate Condition>
class Until {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: the routine's locals outlive the wait, and GCC 12 destroys captures twice");

public:
    explicit Until(Condition condition) : m_condition(condition) {}
    bool IsDone() const { return m_condition(); }

private:
    Condition m_condition;
};

/// Work that spans frames, written as a coroutine and begun with `StartRoutine`. It can `co_await` another `Routine`
/// (which then runs inside it), or anything with `IsDone()`: the waits above, a handle, a tween, a load, also through
/// a pointer or `Ref`, where null counts as done. Waiting for what is already done costs no frame.
///
/// Parameters go by value, and a capturing lambda must not be a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// A suspended routine's question "may I go on?". Its subject lives in the routine's frame.
    struct Wait {
        void* subject;
        bool (*isDone)(void* subject);

        bool await_ready() const { return isDone(subject); }
        void await_suspend(Frame frame) const;
        void await_resume() const {}
    };

    struct Nested {
        Frame inner;

        bool await_ready() const { return !inner; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Nested await_transform(Routine&& inner) { return {inner.m_frame}; }

        template <class T>
        Wait await_transform(T&& awaited) {
            using Subject = std::remove_reference_t<T>;
            return {const_cast<std::remove_const_t<Subject>*>(std::addressof(awaited)), [](void* address) -> bool {
                        Subject& subject = *static_cast<Subject*>(address);
                        if constexpr (requires { subject.IsDone(); }) {
                            return subject.IsDone();
                        } else {
                            return !subject || subject->IsDone();
                        }
                    }};
        }
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend struct RoutineTask;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Watches or stops a started routine. Dropping the handle lets the routine run on; an empty one counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    /// True once the routine has ended, failed or been stopped.
    bool IsDone() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> m_task;
};

/// Runs the routine at once up to its first wait. It stops when its owner is destroyed or deactivated; what it throws
/// is logged and ends it.
RoutineHandle StartRoutine(const Object& owner, Routine routine);

/// Resumes the routines whose waits are over; the frame calls it.
void ResumeRoutines();

}  // namespace tide
