#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class DataCatchCrab;
class Image;
class Text;

/// The crab-catching event: what it is about, the crabs caught against the target, and the way on from there. While
/// collecting it offers the day's free entry, then the entry for a video; at the target it offers the prize sign-up,
/// and once that was accepted it shows the players' group.
class UICatchCrab final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    /// Shows the record as it stands now.
    void RefreshState();

private:
    void OnBtnClickFreeEnter();
    void OnBtnClickADEnter();
    void OnBtnClickSubmit();
    void OnBtnClickPaste();

    Ref<DataCatchCrab> m_data;
    Ref<Image> m_bar;
    Ref<Text> m_count;
};

}  // namespace tide
