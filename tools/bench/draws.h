#pragma once

#include "engine/render/gpu.h"

namespace tide {

/// Prints each draw call of a recorded frame: how it is drawn, the pixels that its triangles cover (a pixel covered
/// twice counts twice) and the processor time that the driver takes to draw it alone, averaged over `repetitions`.
void PrintDraws(const GpuRecording& recording, int repetitions);

}  // namespace tide
