#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

struct CfgObjectTable;

/// Tells at home that the exhibit found last is on show, and can take the hall to its stand. Opened with the exhibit's
/// object row.
class UIShowNewExhibits final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void OnClickGo();
    void OnClickClose();

private:
    const CfgObjectTable* m_object = nullptr;
};

}  // namespace tide
