#pragma once

namespace tide {

/// Moves the bodies by this frame's game time, then reports to the triggers; the frame calls it.
void StepPhysics();

}  // namespace tide
