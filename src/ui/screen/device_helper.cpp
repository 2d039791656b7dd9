/*
 * Answers questions about the screen and the device afresh on each call, keeping no state.
 */
#include "ui/screen/device_helper.h"

#include <algorithm>
#include <cctype>

#include "engine/canvas/canvas_scaler.h"
#include "platform/display.h"
#include "platform/parse.h"
#include "platform/system.h"

namespace tide {
namespace {

constexpr float STANDARD_PAD_WIDTH_HEIGHT_RATIO = 1.6f;

}  // namespace

// The top offset is zero or negative, the bottom one zero or positive. At two pixels to a design
// unit, a safe area ending 100 pixels below the top gives -50.
Vec2 DeviceHelper::GetSafeAreaOffset(int direction) {
    const ScreenArea safe = Display::SafeArea();
    const Vec2 screen = Display::Size();
    const Vec2 edges(safe.y, safe.y + safe.height);
    return {0, (direction == kTop ? edges[1] - screen.y : edges[0]) / (screen.y / kDesignSize.y)};
}

bool DeviceHelper::IsIpad() {
    std::string model(Trim(System::Device().model));
    std::ranges::transform(model, model.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return model.starts_with("ipa");
}

// Assumes portrait: 2048 by 1536 gives 1.33 and passes, 1920 by 1080 gives 1.78 and does not.
bool DeviceHelper::IsPad() {
    const Vec2 screen = Display::Size();
    return screen.y / screen.x <= STANDARD_PAD_WIDTH_HEIGHT_RATIO;
}

}  // namespace tide
