#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/date_time.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;
class UIFoxActivityTaskCell;

/// The fox event's list of the day's tasks, opened from the home entry and on the first home visit of a day. It shows
/// the first four tasks, those ready to be claimed on top, and the time left until the event ends.
class UIFoxActivityGuoQingTaskList final : public CanvasWindow {
public:
    static constexpr float animationTime = 0.35f;

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

private:
    void RefreshList();
    void RefreshRestTime();
    void PlayOpening();

    Ref<Text> restTime;
    Ref<Node> layoutArea;
    std::vector<Ref<UIFoxActivityTaskCell>> taskCells;
    Ref<Image> bg;
    Ref<Node> content;
    Ref<Node> m_activityRules;
    std::vector<std::pair<int, int>> m_activityTaskInfoList;
    TimeSpan leftTime;
    float m_shadeAlpha = 1;
};

/// The text of the time left until the event ends.
std::string FoxTimeLeftText(TimeSpan left);

}  // namespace tide
