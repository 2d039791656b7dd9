/*
 * Feeds a conversation's lines to a scrolling list. `OnCreate` loads them and registers the window
 * as the list's source; the list then asks it for the count, the height and a filled cell for an
 * index.
 */
#include "ui/story/ui_story_review.h"

#include "engine/text/text.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(UIStoryReviewCell);
TIDE_WINDOW(UIStoryReview);

void UIStoryReviewCell::Show(const CfgChatlistTable& line) {
    const Node& cell = GetNode();
    // Both bubbles are set, on or off, so a cell that showed the other role before comes out
    // right. A role that is neither hides both.
    FindIn(cell, "Player")->SetActive(line.RoleType == kPlayerRole);
    FindIn(cell, "Assigner")->SetActive(line.RoleType == kAssignerRole);
    FindIn<Text>(cell, line.RoleType == kPlayerRole ? "PlayerText" : "AssignerText")->SetText(line.ChatContent);
}

void UIStoryReview::OnCreate() {
    m_chatTables = StoryLines(UserData<int>());
    m_scroller = Find<RecyclingList>("Scroller");
    m_scroller->SetSource(this);
    m_cellTemplate = Find<UIStoryReviewCell>("ConvTemplate");
    Find<Text>("Text")->SetText(UITools::GetLanguage("UIPump_ChatReview"));
    OnClick("btnClose", &UIStoryReview::Close);
    OnClick("Mask", &UIStoryReview::Close);
}

Ref<Node> UIStoryReview::GetCellView(RecyclingList& list, int index) {
    const Ref<UIStoryReviewCell> cell = list.TakeCell(m_cellTemplate);
    cell->GetNode().SetName(Format("Cell {0}", index));
    cell->Show(*m_chatTables.at(index));
    return cell->GetNode();
}

}  // namespace tide
