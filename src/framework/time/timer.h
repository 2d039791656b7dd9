#pragma once

#include <cstdint>

namespace tide {

/// A polled timer. Nothing drives it but its owner, who passes it the seconds that went by and acts when it triggers.
///
///     Timer m_tick = Timer::CreatePepeatTimer(0, 1);
///     if (m_tick.Update(Clock::Delta())) OnSecond();
class Timer {
public:
    /// Triggers once, in the first update at or after the delay.
    static Timer CreateOnceTimer(float delay);
    /// After the delay, triggers whenever the interval has filled. Time beyond a full interval is dropped.
    static Timer CreatePepeatTimer(float delay, float interval);
    /// The same, and is over at the first trigger at or after the duration.
    static Timer CreatePepeatTimer(float delay, float interval, float duration);
    /// The same, and is over after so many triggers.
    static Timer CreatePepeatTimer(float delay, float interval, std::int64_t maxTriggerCount);
    /// After the delay, triggers in every update until the duration is reached.
    static Timer CreateDurationTimer(float delay, float duration);
    /// After the delay, triggers in every update.
    static Timer CreateForeverTimer(float delay);

    /// True when the timer triggers in this update.
    bool Update(float deltaSeconds);

    void Pause() { IsPause = true; }
    void Resume() { IsPause = false; }
    void Kill() { IsOver = true; }
    /// Starts again from the beginning, with the same delay and limits.
    void Reset();

    /// Seconds of the delay that are left.
    float Remaining() const;

    float DelayTime = 0;
    bool IsOver = false;
    bool IsPause = false;

private:
    Timer(float delay, float interval, float duration, std::int64_t maxTriggerCount);

    float m_intervalTime;
    float m_durationTime;
    std::int64_t m_maxTriggerCount;
    float m_delayTimer = 0;
    float m_durationTimer = 0;
    float m_intervalTimer = 0;
    std::int64_t m_triggerCount = 0;
};

}  // namespace tide
