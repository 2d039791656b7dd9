#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

struct CfgValuableitemTable;

/// Wipes a lapsed stand: by the posted curator once the cooldown is over, or after a video. Opened with the stand's
/// valuable-item row.
class UIExhibitionStandWipe final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    void RefreshWipeBtnState();
    void OnClickWipeBtn(bool byVideo);
    void OnClickWipeUnableBtn();
    void OnClickWipeADBtn();

private:
    const CfgValuableitemTable* m_row = nullptr;
    bool startRefreshTime = false;
};

}  // namespace tide
