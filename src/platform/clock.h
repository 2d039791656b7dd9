#pragma once

#include <cstdint>

/// Frame time. It moves only in `BeginFrame`, so a run is the same whether frames come from a display or a test.
namespace tide::Clock {

/// The longest step a frame may take, in seconds.
constexpr float kMaxDelta = 0.1f;

/// Starts a frame `elapsed` real seconds after the previous one.
void BeginFrame(double elapsed);
/// Lets real time pass with no frame, as it does while the game is paused.
void Idle(double elapsed);

/// This frame's step of game time: `UnscaledDelta` times the time scale, or 0 while game time is held.
float Delta();
/// This frame's step whatever the time scale; above 0 and at most `kMaxDelta`.
float UnscaledDelta();
/// The sum of all `Delta` steps.
double GameTime();
/// Seconds since the start, neither scaled nor capped.
double RealTime();
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);
/// Stops game time without touching the time scale, as during a rewarded video.
void HoldGameTime(bool held);

}  // namespace tide::Clock
