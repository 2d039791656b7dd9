#pragma once

#include "level/bag/bag_manager.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// The window of the bag stage. Opened with a `BagHandOver`.
class UIBag final : public CanvasWindow {
public:
    const std::vector<PackItemInfo>& Finds() const { return UserData<BagHandOver>().finds; }
};

}  // namespace tide
