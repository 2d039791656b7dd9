#include "engine/motion/motion.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/clock.h"
#include "platform/slot.h"

namespace tide {
namespace {

/// Frame times are rounded, so without this a tween of exactly 30 frames might take 31.
constexpr double kTimeSlack = 1e-5;

Slot<std::vector<std::shared_ptr<Motion>>> g_motions;

/// Motions are only appended while this runs, and the ones that `visit` starts are left out.
template <class Visit>
void ForEachLiving(Visit visit) {
    for (std::size_t i = 0, count = g_motions->size(); i < count; ++i) {
        Motion& motion = *(*g_motions)[i];
        if (!motion.IsGone()) visit(motion);
    }
}

}  // namespace

Motion::Motion(Ref<Object> target, float seconds) : m_seconds(std::max(0.0f, seconds)), m_target(std::move(target)) {}

Tween Motion::Start(std::shared_ptr<Motion> motion) {
    g_motions->push_back(motion);
    return Tween(motion);
}

double Motion::Span() const {
    if (options.passes < 0) return std::numeric_limits<double>::infinity();
    return options.delay + static_cast<double>(m_seconds) * options.passes;
}

bool Motion::Concerns(const Object& object) const {
    const Object* target = m_target.Get();
    const auto* component = dynamic_cast<const Component*>(target);
    return target == &object || (component && &component->GetNode() == &object);
}

void Motion::Seek(double time) {
    if (IsGone()) return;
    const bool forwards = time >= m_time;
    const bool atEnd = time >= Span() - kTimeSlack;
    m_time = time;
    if (!m_begun) {
        if (time < options.delay && !atEnd) return;
        m_begun = true;
        Begin();
    }
    m_atEnd = atEnd;
    ShowTime(std::max(0.0, time - options.delay), atEnd);
    if (!IsGone()) Guarded("a tween's update call", options.onUpdate);
    if (IsGone() || !atEnd || !forwards) return;
    if (!m_nested) Kill();
    Guarded("a tween's completion call", options.onComplete);
}

void Motion::ShowTime(double sinceDelay, bool atEnd) {
    long pass = std::max(options.passes - 1, 0);
    float progress = 1;
    if (!atEnd && m_seconds > 0) {
        const double passes = sinceDelay / m_seconds;
        pass = static_cast<long>(passes);
        progress = static_cast<float>(passes - static_cast<double>(pass));
    }
    const auto isBackwards = [this](long index) { return options.yoyo && index % 2 == 1; };
    while (m_pass < pass && !IsGone()) EndPass(isBackwards(m_pass++));
    if (IsGone()) return;
    m_pass = pass;
    if (isBackwards(pass)) progress = 1 - progress;
    Show(options.curve ? options.curve->Evaluate(progress) : ApplyEase(options.ease, progress));
}

void Motion::Complete() {
    if (options.passes < 0) {
        Kill();
    } else if (!m_atEnd) {
        Seek(Span());
        Kill();
    }
}

void Tweens::Kill(Ref<Object> target) {
    ForEachLiving([&](Motion& motion) {
        if (target && motion.Concerns(*target)) motion.Kill();
    });
}

void Tweens::Complete(Ref<Object> target) {
    ForEachLiving([&](Motion& motion) {
        if (target && motion.Concerns(*target)) motion.Complete();
    });
}

bool Tweens::IsTweening(const Object& target) {
    bool found = false;
    ForEachLiving([&](Motion& motion) { found = found || motion.Concerns(target); });
    return found;
}

void Tweens::Advance() {
    // The motions are seldom in the cache after a frame has been drawn: a batch at a time is asked for all at once,
    // and then what tells whether their targets live, so that the processor waits for many at a time.
    constexpr std::size_t kBatch = 16;
    const auto step = [](Motion& motion) {
        const float step = motion.options.unscaled ? Clock::UnscaledDelta() : Clock::Delta();
        if (motion.IsNested() || step <= 0) return;
        try {
            motion.Seek(motion.Time() + step);
        } catch (...) {
            LogCurrentException("a tween");
            motion.Kill();  // it would throw again in every frame
        }
    };
    // Motions are only appended while this runs, and the ones that a step starts are left out.
    for (std::size_t start = 0, count = g_motions->size(); start < count; start += kBatch) {
        const std::size_t end = std::min(count, start + kBatch);
        for (std::size_t i = start; i < end; ++i) (*g_motions)[i]->PrefetchSelf();
        for (std::size_t i = start; i < end; ++i) (*g_motions)[i]->PrefetchTarget();
        for (std::size_t i = start; i < end; ++i) (*g_motions)[i]->PrefetchShown();
        for (std::size_t i = start; i < end; ++i) {
            Motion& motion = *(*g_motions)[i];
            if (!motion.IsGone()) step(motion);
        }
    }
    // The ended ones are held until the list is in order again: what their callbacks hold may use tweens as it goes.
    const auto gone = [] {
        std::vector<std::shared_ptr<Motion>> found;
        for (const auto& motion : *g_motions) {
            if (motion->IsGone()) found.push_back(motion);
        }
        return found;
    };
    const std::vector<std::shared_ptr<Motion>> ended = gone();
    if (ended.empty()) return;
    // A sequence that lost its owner takes its tweens with it.
    for (const auto& motion : ended) motion->Kill();
    const std::vector<std::shared_ptr<Motion>> endedWithThem = gone();
    std::erase_if(*g_motions, [](const auto& motion) { return motion->IsGone(); });
}

}  // namespace tide
