#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class ShakeTree;

/// After a breaking item ended the shaking: OK shows what was caught until then. Opened with the `Ref<ShakeTree>`.
class UIShakeTreeBreak final : public CanvasWindow {
public:
    void OnCreate() override;

private:
    void ClickOk();
};

/// After a shaking that caught nothing. OK ends the tree's pick-up.
class UIShakeTreeFail final : public CanvasWindow {
public:
    void OnCreate() override;

private:
    void ClickOk();
};

/// The catch of a shaking, opened with its `std::vector<PackItemInfo>`: the first caught object with the count of
/// all that was caught, and its group's description. OK ends the tree's pick-up.
class UIShakeTreeSuccess final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void ClickOk();
};

}  // namespace tide
