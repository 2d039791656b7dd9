#pragma once

namespace tide {

/// Draws every running camera and then the overlay into the open display. It changes no state of the game, so a run
/// without it plays the same.
void DrawFrame();

/// What the game does each frame: works out the present state's calls as `DrawFrame` does, without handing them over
/// yet; waits until the driver has filled the frame handed over before and shows it; then hands over these, and
/// returns while the driver fills them, so that the game works out its next frame meanwhile.
void DrawAndShowLastFrame();

/// How many draw calls the last `DrawFrame` made.
int LastDrawCallCount();
/// The milliseconds that the last `DrawAndShowLastFrame` waited for the driver to finish the frame before.
double LastFrameWaitMs();

}  // namespace tide
