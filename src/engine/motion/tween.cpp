/*
 * Passes the calls on a handle to the motion behind it. A call locks the weak pointer first and
 * does nothing if the motion is gone. The chaining calls return a copy of the handle; most of them
 * just write the motion's `options`, while `From`, `Kill` and `Complete` act on the motion at
 * once.
 */
#include "engine/motion/tween.h"

#include <utility>

#include "engine/motion/motion.h"

namespace tide {

Tween Tween::Eased(Ease ease) const {
    if (const auto motion = m_motion.lock()) {
        motion->options.ease = ease;
        // Drops a curve set earlier, so that the later of two `Eased` calls counts.
        motion->options.curve.reset();
    }
    return *this;
}

Tween Tween::Eased(const Curve& curve) const {
    if (const auto motion = m_motion.lock()) motion->options.curve = curve;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto motion = m_motion.lock()) motion->options.delay = seconds;
    return *this;
}

Tween Tween::Loops(int passes) const {
    if (const auto motion = m_motion.lock()) motion->options.passes = passes;
    return *this;
}

Tween Tween::Yoyo(int passes) const {
    if (const auto motion = m_motion.lock()) motion->options.yoyo = true;
    return Loops(passes);
}

Tween Tween::Relative() const {
    if (const auto motion = m_motion.lock()) motion->options.relative = true;
    return *this;
}

Tween Tween::From() const {
    // `IsDone` covers the empty pointer, and also a motion that is gone but still held somewhere,
    // whose target must not be touched any more.
    if (!IsDone()) m_motion.lock()->Reverse();
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto motion = m_motion.lock()) motion->options.unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    if (const auto motion = m_motion.lock()) motion->options.onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (const auto motion = m_motion.lock()) motion->options.onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (const auto motion = m_motion.lock()) motion->Kill();
}

void Tween::Complete() const {
    if (const auto motion = m_motion.lock()) motion->Complete();
}

bool Tween::IsDone() const {
    const auto motion = m_motion.lock();
    return !motion || motion->IsGone();
}

}  // namespace tide
