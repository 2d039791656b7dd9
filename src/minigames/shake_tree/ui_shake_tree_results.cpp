/*
 * Closes a shaking with one of three windows, each left by a single OK button. The break window is
 * only a stop on the way: its OK passes control back to the tree, which goes on to show the catch.
 * The other two end the mini-game by sending its result.
 */
#include "minigames/shake_tree/ui_shake_tree_results.h"

#include <numeric>

#include "data/config/object_tables.h"
#include "engine/text/text.h"
#include "level/pack_item_info.h"
#include "minigames/frame/mini_game_entry.h"
#include "minigames/shake_tree/shake_tree.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_reward_show_cell.h"
#include "ui/windows/window_class.h"

namespace tide {

TIDE_WINDOW(UIShakeTreeBreak);
TIDE_WINDOW(UIShakeTreeFail);
TIDE_WINDOW(UIShakeTreeSuccess);

void UIShakeTreeBreak::OnCreate() {
    OnClick("OkButton", &UIShakeTreeBreak::ClickOk);
}

void UIShakeTreeBreak::ClickOk() {
    // Taken out before the window closes, because it is read from the window's own data.
    const Ref<ShakeTree> tree = UserData<Ref<ShakeTree>>();
    UITools::CloseWindow<UIShakeTreeBreak>();
    if (tree) tree->OpenUIShakeTreeSuccess();
}

void UIShakeTreeFail::OnCreate() {
    OnClick("OkButton", &UIShakeTreeFail::ClickOk);
}

void UIShakeTreeFail::ClickOk() {
    UITools::CloseWindow<UIShakeTreeFail>();
    MiniGame::SendResult(true);
}

void UIShakeTreeSuccess::OnCreate() {
    OnClick("OkButton", &UIShakeTreeSuccess::ClickOk);
}

void UIShakeTreeSuccess::OnRefresh() {
    const auto& caught = UserData<std::vector<PackItemInfo>>();
    if (caught.empty()) return;
    const CfgObjectTable& first = CfgObject::Get(caught.front().ObjectId);
    std::string description;
    // The first row that lists the group wins; with no such row the description stays empty.
    for (const CfgObjectdesTable& row : CfgObjectdes::Rows()) {
        if (std::ranges::find(row.ObjectID, first.Group) != row.ObjectID.end()) {
            description = row.GeneralShow;
            break;
        }
    }
    Find<Text>("Description")->SetText(description);
    // Counts of different objects are added up under the first one: 2 of one and 3 of another show
    // as 5 of the first.
    const int total = std::accumulate(caught.begin(), caught.end(), 0,
                                      [](int sum, const PackItemInfo& info) { return sum + info.ObjectNum; });
    const Ref<Node> cell = Find("UIRewardShowCell");
    Require<UIRewardShowCell>(*cell)->InitCell(PackItemInfo{.ObjectId = first.Id, .ObjectNum = total}, first.Name);
    cell->SetActive(true);
}

void UIShakeTreeSuccess::ClickOk() {
    UITools::CloseWindow<UIShakeTreeSuccess>();
    MiniGame::SendResult(true);
}

}  // namespace tide
