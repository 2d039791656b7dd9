/*
 * Holds the time of the running game in one state that `BeginFrame` moves on and the getters read.
 * Real time and the wall clock go through `Idle`, which can also be called between frames.
 */
#include "platform/clock.h"

#include <algorithm>

#include "platform/date_time.h"
#include "platform/slot.h"

namespace tide::Clock {
namespace {

constexpr float kMinDelta = 1e-5f;

struct State {
    float delta = kMinDelta;
    float unscaledDelta = kMinDelta;
    float timeScale = 1;
    bool held = false;
    double gameTime = 0;
    double realTime = 0;
    std::int64_t frameCount = 0;
};

Slot<State> g_clock;

}  // namespace

void BeginFrame(double elapsed) {
    State& clock = *g_clock;
    // After a hitch of 0.5 seconds the frame steps by only 0.1, while `Idle` below still gets the
    // whole 0.5.
    clock.unscaledDelta = std::clamp(static_cast<float>(elapsed), kMinDelta, kMaxDelta);
    clock.delta = clock.held ? 0 : clock.unscaledDelta * clock.timeScale;
    clock.gameTime += clock.delta;
    ++clock.frameCount;
    Idle(elapsed);
}

void Idle(double elapsed) {
    // A negative step counts as none, so real time never runs backwards.
    g_clock->realTime += std::max(elapsed, 0.0);
    WallClock::Advance(TimeSpan::FromSeconds(std::max(elapsed, 0.0)));
}

float Delta() {
    return g_clock->delta;
}

float UnscaledDelta() {
    return g_clock->unscaledDelta;
}

double GameTime() {
    return g_clock->gameTime;
}

double RealTime() {
    return g_clock->realTime;
}

std::int64_t FrameCount() {
    return g_clock->frameCount;
}

float TimeScale() {
    return g_clock->timeScale;
}

void SetTimeScale(float scale) {
    g_clock->timeScale = std::max(scale, 0.0f);
}

void HoldGameTime(bool held) {
    g_clock->held = held;
}

}  // namespace tide::Clock
