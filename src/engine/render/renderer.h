#pragma once

namespace tide {

/// Draws every running camera and then the overlay into the open display. It changes no state of the game, so a run
/// without it plays the same.
void DrawFrame();

/// How many draw calls the last `DrawFrame` made.
int LastDrawCallCount();

}  // namespace tide
