#pragma once

#include <vector>

#include "platform/date_time.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Text;
class UIFoxActivityPuzzleCell;

/// The fox puzzle: a picture under covers, one lifted by each claimed task. Once every task of the day is claimed it
/// offers the special worker, once.
class UIFoxActivityQixiPuzzle final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

private:
    void RefreshPieces(bool isInit);
    void RefreshMarks();
    Routine HideLater(Ref<Node> cover);

    Ref<Node> m_puzzleList;
    Ref<Node> m_btnPuzzle;
    Ref<Node> m_btnLottery;
    Ref<Text> m_activityLeftTime;
    Ref<Node> m_redDot;
    Ref<Node> m_activityRules;
    Ref<Node> m_canGetPuzzleFX;
    std::vector<Ref<UIFoxActivityPuzzleCell>> m_foxActivityPuzzleCells;
    TimeSpan leftTime;
};

}  // namespace tide
