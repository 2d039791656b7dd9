/*
 * Counts time passed to Update, which returns true in the frames where the timer triggers. The
 * delay runs first, then the interval; a duration or a trigger count can end it. An interval or
 * limit that is not positive, such as kNone, is off, and without an interval every update after
 * the delay triggers.
 */
#include "framework/time/timer.h"

#include <algorithm>

namespace tide {
namespace {

constexpr int kNone = -1;

}  // namespace

Timer::Timer(float delay, float interval, float duration, std::int64_t maxTriggerCount)
    : DelayTime(delay), m_intervalTime(interval), m_durationTime(duration), m_maxTriggerCount(maxTriggerCount) {}

Timer Timer::CreateOnceTimer(float delay) {
    return {delay, kNone, kNone, 1};
}

Timer Timer::CreatePepeatTimer(float delay, float interval) {
    return {delay, interval, kNone, kNone};
}

Timer Timer::CreatePepeatTimer(float delay, float interval, float duration) {
    return {delay, interval, duration, kNone};
}

// An int as the third argument fits this overload and the duration one equally well, so pass a
// std::int64_t.
Timer Timer::CreatePepeatTimer(float delay, float interval, std::int64_t maxTriggerCount) {
    return {delay, interval, kNone, maxTriggerCount};
}

Timer Timer::CreateDurationTimer(float delay, float duration) {
    return {delay, kNone, duration, kNone};
}

Timer Timer::CreateForeverTimer(float delay) {
    return {delay, kNone, kNone, kNone};
}

bool Timer::Update(float deltaSeconds) {
    if (IsOver || IsPause) return false;

    m_delayTimer += deltaSeconds;
    if (m_delayTimer < DelayTime) return false;

    // The update that completes the delay counts here in full: with delay 1, interval 0.5 and
    // steps of 0.25, the first trigger comes at 1.25.
    if (m_durationTime > 0) m_durationTimer += deltaSeconds;
    if (m_intervalTime > 0) {
        m_intervalTimer += deltaSeconds;
        if (m_intervalTimer < m_intervalTime) return false;
        m_intervalTimer = 0;
    }

    // Tested only on a trigger: with no delay, interval 2, duration 3 and steps of 1, the timer
    // ends at 4.
    if (m_durationTime > 0 && m_durationTimer >= m_durationTime) IsOver = true;
    if (m_maxTriggerCount > 0 && ++m_triggerCount >= m_maxTriggerCount) IsOver = true;
    return true;
}

void Timer::Reset() {
    *this = Timer(DelayTime, m_intervalTime, m_durationTime, m_maxTriggerCount);
}

float Timer::Remaining() const {
    // Covers the delay only, so it is 0 while a repeating timer is still running.
    return IsOver ? 0 : std::max(0.f, DelayTime - m_delayTimer);
}

}  // namespace tide
