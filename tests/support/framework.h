#pragma once

#include <functional>

#include "engine/core/routine.h"

// The framework without the game, for tests of rules and modules. A test of the whole game uses `Player` instead.
namespace tide {

constexpr double kTestFrameSeconds = 1.0 / 60;

/// Initialises `OrvexEngine` on a host that updates the modules in every frame, and creates the bus. A second call
/// does nothing.
void StartFramework();
/// The same, and then creates `ResourceManager` over the content folder, as the boot does.
void StartResources();

void StepFrames(int count = 1);
void StepSeconds(double seconds);
/// Throws when it has not come true after ten seconds of frames.
void StepUntil(const std::function<bool()>& condition);
/// Runs frames until the routine has ended, and passes on what it throws.
void RunToEnd(Routine routine);

}  // namespace tide
