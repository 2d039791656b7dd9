#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

struct CfgLevelTable;
struct CfgObjectTable;
struct CfgValuableitemTable;

/// An exhibit: its skill once owned, or else where it may be found and a way into that level. Opened with the stand's
/// valuable-item row.
class UIExhibitionStandDetail final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void OnClickClose();
    void OnClickGoTo(bool fromGuide);

private:
    const CfgValuableitemTable* m_row = nullptr;
    const CfgObjectTable* m_object = nullptr;
    const CfgLevelTable* m_level = nullptr;
};

}  // namespace tide
