#include "engine/core/routine.h"

#include <optional>
#include <vector>

#include "engine/core/guard.h"
#include "platform/clock.h"
#include "platform/slot.h"

namespace tide {

/// One started routine, with the routines that it is running inside itself.
struct RoutineTask {
    RoutineTask(const Object& owner, Routine routine)
        : owner(owner), ownerEpoch(owner.RoutineEpoch()), root(std::move(routine)) {
        Enter(root.m_frame);
    }

    bool IsDone() const { return stopped || frames.empty() || !owner || owner->RoutineEpoch() != ownerEpoch; }

    /// Starts bringing what `Advance` asks first into the cache: whether the owner lives, and what the routine waits
    /// for.
    void Prefetch() const {
        owner.Prefetch();
        if (wait) __builtin_prefetch(wait->subject);
    }

    void Enter(Routine::Frame frame) {
        frame.promise().task = this;
        frames.push_back(frame);
    }

    void Advance() {
        try {
            if (IsDone() || (wait && !wait->await_ready())) return;
            wait.reset();
            while (!wait && !IsDone()) ResumeInnermost();
        } catch (...) {
            stopped = true;
            if (!owner) return LogCurrentException("Routine");
            const Object& object = *owner.Get();
            LogCurrentException("Routine of " + TypeName(typeid(object)));
        }
    }

    void ResumeInnermost() {
        const Routine::Frame frame = frames.back();
        frame.resume();
        if (!frame.done()) return;
        frames.pop_back();
        if (frames.empty() && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

    Ref<const Object> owner;
    std::uint32_t ownerEpoch;
    Routine root;
    std::vector<Routine::Frame> frames;
    std::optional<Routine::Wait> wait;
    bool stopped = false;
};

namespace {

Slot<std::vector<std::shared_ptr<RoutineTask>>> g_tasks;

// Summed frame steps fall a rounding error short of the round number that a wait asks for.
constexpr double kTimeSlack = 1e-6;

}  // namespace

NextFrame::NextFrame() : m_startFrame(Clock::FrameCount()) {}

bool NextFrame::IsDone() const {
    return Clock::FrameCount() > m_startFrame;
}

Seconds::Seconds(float seconds) : m_end(Clock::GameTime() + seconds - kTimeSlack) {}

bool Seconds::IsDone() const {
    return m_nextFrame.IsDone() && Clock::GameTime() >= m_end;
}

RealSeconds::RealSeconds(float seconds) : m_end(Clock::RealTime() + seconds - kTimeSlack) {}

bool RealSeconds::IsDone() const {
    return m_nextFrame.IsDone() && Clock::RealTime() >= m_end;
}

void Routine::Wait::await_suspend(Frame frame) const {
    frame.promise().task->wait = *this;
}

void Routine::Nested::await_suspend(Frame outer) const {
    outer.promise().task->Enter(inner);
}

void Routine::Nested::await_resume() const {
    if (inner && inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

bool RoutineHandle::IsDone() const {
    const auto task = m_task.lock();
    return !task || task->IsDone();
}

void RoutineHandle::Stop() {
    if (const auto task = m_task.lock()) task->stopped = true;
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    if (!owner.CanRunRoutines()) return {};
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    g_tasks->push_back(task);
    task->Advance();
    return RoutineHandle(task);
}

void ResumeRoutines() {
    // By index over the routines that there were at the start: those that they start meanwhile go on from the next
    // frame. Only the end of this walk takes a routine off the list, so each lives while it is walked, and the ended
    // ones are destroyed once the list is in order again.
    std::vector<std::shared_ptr<RoutineTask>>& tasks = *g_tasks;
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // The routines are scattered over the heap: the next one's questions are asked while this one runs.
        if (i + 2 < count) __builtin_prefetch(tasks[i + 2].get());
        if (i + 1 < count) tasks[i + 1]->Prefetch();
        tasks[i]->Advance();
    }
    // In place, where a new list grown from nothing each frame cost an allocation for every doubling. The ended ones
    // are destroyed once the list is in order, since the end of a routine's locals may start another.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    auto kept = tasks.begin();
    for (auto& task : tasks) {
        if (task->IsDone()) {
            ended.push_back(std::move(task));
        } else {
            if (&*kept != &task) *kept = std::move(task);
            ++kept;
        }
    }
    tasks.erase(kept, tasks.end());
}

}  // namespace tide
