#pragma once

namespace tide {

/// Advances the whole game by one frame, `elapsed` real seconds after the last. It draws nothing.
void RunFrame(double elapsed);

}  // namespace tide
