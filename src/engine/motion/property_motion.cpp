/*
 * Runs a property from the value it has at the start to a goal, by way of a getter and a setter.
 * `Begin` stores the start, and `Show` writes either a blend of both ends or, for a relative
 * motion, an offset on top of the property. `Reverse` swaps the ends ahead of time, after which
 * `Begin` must leave them alone.
 */
#include "engine/motion/property_motion.h"

#include <memory>
#include <utility>

namespace tide {

PropertyMotion::PropertyMotion(Ref<Object> target, Getter get, Setter set, Vec4 to, float seconds)
    : Motion(std::move(target), seconds), m_get(std::move(get)), m_set(std::move(set)), m_to(to) {}

Tween PropertyMotion::Start(Ref<Object> target, Getter get, Setter set, Vec4 to, float seconds) {
    return Motion::Start(std::make_shared<PropertyMotion>(target, std::move(get), std::move(set), to, seconds));
}

Tween PropertyMotion::Start(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                            float seconds) {
    return Start(
        target, [get = std::move(get)] { return Vec4(get()); }, [set = std::move(set)](Vec4 value) { set(value.x); },
        Vec4(to), seconds);
}

void PropertyMotion::Reverse() {
    const Vec4 present = m_get();
    // Both ends are absolute from here on, so the relative option is taken away. With a present
    // value of 5 and an offset of 3 the motion runs from 8 to 5.
    m_from = std::exchange(options.relative, false) ? present + m_to : m_to;
    m_to = present;
    m_reversed = true;
    m_set(m_from);
}

void PropertyMotion::Begin() {
    if (!m_reversed) m_from = m_shown = m_get();
}

void PropertyMotion::Show(float amount) {
    if (options.relative) {
        ShowOffset(m_to * amount);
    } else {
        // The end writes the goal itself, since the sum could miss it by a rounding error.
        m_set(amount == 1 ? m_to : m_from + (m_to - m_from) * amount);
    }
}

void PropertyMotion::ShowOffset(Vec4 offset) {
    // Takes in what others have changed since the last step. If the start was 10, 12 was shown and
    // the property now reads 15, the start becomes 13.
    m_from += m_get() - m_shown;
    m_set(m_from + offset);
    // The setter may end this motion, and then the getter must not be called. The value is read
    // back because a setter may store something else than it was given, such as one axis only.
    if (!IsGone()) m_shown = m_get();
}

Tween Tweens::Value(Ref<Object> owner, float from, float to, float seconds, Callback<float> apply) {
    return PropertyMotion::Start(
        owner, [from] { return Vec4(from); }, [apply = std::move(apply)](Vec4 value) { apply(value.x); }, Vec4(to),
        seconds);
}

Tween Tweens::After(Ref<Object> owner, float seconds, Callback<> callback) {
    return Value(owner, 0, 0, seconds, nullptr).OnComplete(std::move(callback));
}

}  // namespace tide
