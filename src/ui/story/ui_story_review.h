#pragma once

#include <vector>

#include "engine/canvas/recycling_list.h"
#include "ui/story/story_lines.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// One line of a story, in the bubble of whoever said it.
class UIStoryReviewCell final : public Component {
public:
    void Show(const CfgChatlistTable& line);
};

/// Lists all the lines of one conversation, for reading back. Opened with the conversation's id.
class UIStoryReview final : public CanvasWindow, public ListSource {
public:
    void OnCreate() override;
    void OnRefresh() override { m_scroller->Reload(); }

    int GetNumberOfCells() override { return static_cast<int>(m_chatTables.size()); }
    float GetCellViewSize(int) override { return kCellHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    static constexpr float kCellHeight = 240;

    std::vector<const CfgChatlistTable*> m_chatTables;
    Ref<RecyclingList> m_scroller;
    Ref<UIStoryReviewCell> m_cellTemplate;
};

}  // namespace tide
