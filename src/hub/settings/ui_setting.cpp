/*
 * Runs the settings window as three panels of which ShowPanel leaves one visible: the settings,
 * the code entry and the gains. A code goes from the input field through OnRedeem to the exchange
 * manager, which gets ShowGained as its callback. That method rebuilds the reward list from a
 * template row and then switches to the gains panel.
 */
#include "hub/settings/ui_setting.h"

#include "data/config/object_icons.h"
#include "engine/canvas/image.h"
#include "engine/scene/find.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "publisher/privacy/ui_pipl.h"
#include "publisher/redeem/ex_change_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UISetting);

void UISetting::OnCreate() {
    OnClick("BtnClose", &UISetting::Close);
    OnClick("BtnPrivacy", [] { UITools::OpenWindow<UIPIPL>(); });
    OnClick("BtnDeleteAccount", [] {
        Log::Info("注销帐号");
        UITools::OpenWindow<UIPIPL>(std::vector{PIPLItemType::DeleteAccount});
    });
    OnClick("BtnExchage", Bind(this, [this] { ShowPanel("ExWindow"); }));
    OnClick("exBtnClose", Bind(this, [this] { ShowPanel("SettingWindow"); }));
    // Leads back to the code entry, so that another code can be typed, whereas exBtnClose leads to
    // the settings.
    OnClick("exMask", Bind(this, [this] { ShowPanel("ExWindow"); }));
    OnClick("exButton", &UISetting::OnRedeem);
    m_exInputField = Find<TextField>("exInputField");
    m_exGaincontent = Find("exGaincontent");
    m_itemPrefab = Find("itemPrefab");
    ShowPanel("SettingWindow");
}

// A name outside this list would hide all three panels; a new panel must be added here to take
// part.
void UISetting::ShowPanel(std::string_view shown) {
    for (const std::string_view panel : {"SettingWindow", "ExWindow", "ExGainWindow"}) {
        Find(panel)->SetActive(panel == shown);
    }
}

void UISetting::OnRedeem() {
    // Blanks around a pasted code are cut before it is sent.
    ExChangeManager::Redeem(std::string(Trim(m_exInputField->GetText())), Bind(this, &UISetting::ShowGained));
}

void UISetting::ShowGained(const std::vector<Reward>& rewards) {
    // Clears the rows of the previous code. The template is spared, since later rows are cloned
    // from it, and a row is detached first so that it leaves the list whenever its destruction
    // takes effect.
    for (const Ref<Node>& row : m_exGaincontent->Children()) {
        if (row == m_itemPrefab) continue;
        row->SetParent(nullptr);
        row->Destroy();
    }
    m_itemPrefab->SetActive(false);
    for (const Reward& reward : rewards) {
        const Ref<Node> row = m_itemPrefab->Clone(m_exGaincontent);
        // The template was hidden above, so its clone has to be switched on.
        row->SetActive(true);
        row->SetLocalScale(Vec3(1));
        ShowLateSprite(*FindIn<Image>(*row, "icon"), kObjectIcons,
                       UITools::GetItemIcon(reward.ItemType, reward.ItemId));
        FindIn<Text>(*row, "num")->SetText("x" + std::to_string(reward.Num));
        FindIn<Text>(*row, "name")->SetText(UITools::GetItemName(reward.ItemType, reward.ItemId));
    }
    ShowPanel("ExGainWindow");
}

}  // namespace tide
