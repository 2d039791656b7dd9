#pragma once

#include "publisher/privacy/pipl_item.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// The privacy centre. Opened with no data it starts at its root page; with a list of page kinds, at the first.
class UIPIPL final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    PIPLItemType DefaultPIPLItemType = PIPLItemType::Root;
};

}  // namespace tide
