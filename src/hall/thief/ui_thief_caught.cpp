/*
 * Lists a caught thief's loot as cloned cells with a coin total, and pays that total when the
 * player confirms. The thief comes in as the window's user data; a refresh reads it, rebuilds the
 * cells and stores the sum for the confirm handler to pay. The derived window inherits this and
 * picks between two panels first.
 */
#include "hall/thief/ui_thief_caught.h"

#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "market/customers/market_npc.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UIThiefCaught);
TIDE_WINDOW(UIThiefCaughtByCop);

void UIThiefCaught::Open(const std::shared_ptr<MarketNPC>& thief) {
    UITools::OpenWindow<UIThiefCaught>(thief);
}

void UIThiefCaught::OnCreate() {
    m_ConfirmButton = Find<Button>("confirm");
    m_ConfirmText = Find<Text>("confirmtext");
    m_ItemPanel = Find("itemspanel");
    m_PriceText = Find<Text>("pricenumber");
    m_TemplateCell = Find("celltemplate");
    // The template stays hidden; its clones are switched on once filled.
    m_TemplateCell->SetActive(false);
    m_ConfirmButton->clicked.Add(Bind(this, &UIThiefCaught::RecoverWealth));
}

void UIThiefCaught::OnRefresh() {
    // The pointer form of `any_cast` gives null for user data of another type instead of throwing,
    // which leaves the window without a thief.
    const auto* thief = std::any_cast<std::shared_ptr<MarketNPC>>(&UserData());
    m_MarketNpc = thief ? *thief : nullptr;
    RefreshUI();
}

void UIThiefCaught::RefreshUI() {
    if (!m_MarketNpc) return;
    // Cells of an earlier refresh go first, or the loot would be listed twice. The template is
    // spared, since the new cells are cloned from it.
    for (const Ref<Node>& cell : m_ItemPanel->Children())
        if (cell != m_TemplateCell) cell->Destroy();
    int wealth = 0;
    for (const auto& [objectId, count] : m_MarketNpc->StallItems) {
        const CfgObjectTable& object = CfgObject::Get(objectId);
        const Ref<Node> cell = m_TemplateCell->Clone(m_ItemPanel);
        cell->FindDescendant("number")->Get<Text>()->SetText(ToText(count));
        ShowLateSprite(*cell->FindDescendant("icon")->Get<Image>(), "UITexture/IconSeafood/", object.Icon);
        cell->SetActive(true);
        // Three items at 20 and two at 50 make 60 + 100 = 160.
        wealth += count * object.Price;
    }
    m_Wealth = wealth;
    m_PriceText->SetText(ToText(m_Wealth));
    m_ConfirmText->SetText(ToText(m_Wealth));
}

void UIThiefCaught::RecoverWealth() {
    Close();
    GetData<DataPlayer>()->AddCoins(m_Wealth, "小偷被抓住", "摊主抓住小偷");
}

void UIThiefCaught::OnDestroy() {
    if (m_ConfirmButton) m_ConfirmButton->clicked.Clear();
}

void UIThiefCaughtByCop::Open(const std::shared_ptr<MarketNPC>& thief) {
    UITools::OpenWindow<UIThiefCaughtByCop>(thief);
}

void UIThiefCaughtByCop::OnCreate() {
    // The base binds the confirm button to a virtual method, so a click here reaches this class's
    // `RecoverWealth`.
    UIThiefCaught::OnCreate();
    m_Panel1 = Find("panel1");
    m_Panel2 = Find("panel2");
    m_ExitButton = OnClick("exitbutton", &UIThiefCaughtByCop::CloseWindow);
}

void UIThiefCaughtByCop::OnRefresh() {
    const auto* thief = std::any_cast<std::shared_ptr<MarketNPC>>(&UserData());
    m_MarketNpc = thief ? *thief : nullptr;
    // The null test must come first, as the other two read through the pointer.
    const bool hasLoot = m_MarketNpc && m_MarketNpc->IsThief() && !m_MarketNpc->StallItems.empty();
    m_Panel1->SetActive(hasLoot);
    m_Panel2->SetActive(!hasLoot);
    if (hasLoot) RefreshUI();
}

void UIThiefCaughtByCop::RecoverWealth() {
    Close();
    GetData<DataPlayer>()->AddCoins(m_Wealth, "小偷被抓住", "保安抓住小偷");
}

void UIThiefCaughtByCop::CloseWindow() {
    Close();
}

}  // namespace tide
