#pragma once

#include <gtest/gtest.h>

#include "engine/canvas/canvas_scaler.h"
#include "support/player.h"
#include "support/shell.h"

namespace tide {

/// A player before an empty screen of the design's size, so that pixels are design units.
class ShellTest : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{540, 960};
    static constexpr const char* kSampleLayout = "Samples/GuidedWindow";

    Player player{{.scene = "", .size = kDesignSize}};
};

}  // namespace tide
