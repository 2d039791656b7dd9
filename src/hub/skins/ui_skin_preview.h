#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// A large picture of one skin, with the dates of use of a limited one. Opened with the skin's id.
class UISkinPreview final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;
};

}  // namespace tide
