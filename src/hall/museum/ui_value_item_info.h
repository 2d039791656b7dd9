#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// An exhibit as the chapter and level lists show it, marked once it is owned. Opened with its valuable-item row.
class UIValueItemInfo final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void SetCompeletState();

private:
    int m_objectId = 0;
};

}  // namespace tide
