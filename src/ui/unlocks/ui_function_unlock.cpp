/*
 * Fills the popup from the feature's table row, and on a tap closes it and may send its icon
 * flying to the feature's entry. The stored type steers all three steps: the lookup, the hint
 * check and the final event.
 */
#include "ui/unlocks/ui_function_unlock.h"

#include "data/config/guide_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "hall/data_exhibition_hall.h"
#include "ui/tips/ui_icon_fly.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UIFunctionUnlock);

void UIFunctionUnlock::SetFunctionData(UnlockType type, Vec2 entryScreenPoint, Ref<Node> entry) {
    m_functionType = type;
    m_endPoint = entryScreenPoint;
    m_entry = std::move(entry);
    // `m_icon` is only found in OnCreate, so data that comes earlier is just stored.
    if (IsCreate()) OnRefresh();
}

void UIFunctionUnlock::OnCreate() {
    m_icon = Find<Image>("icon");
    OnClick("bg", &UIFunctionUnlock::ClickClose);
}

void UIFunctionUnlock::OnRefresh() {
    // A refresh that comes before the data has no row to look up.
    if (m_functionType == UnlockType::None) return;
    const CfgUnlockTable& feature = CfgUnlock::Get(static_cast<int>(m_functionType));
    Find<Text>("name")->SetText(feature.Name);
    Find<Text>("desc")->SetText(feature.UnlockDes);
    ShowLateSprite(*m_icon, "UITexture/IconFunctionUnlock/", feature.Icon);
    // Recorded when the popup is filled, not when it is tapped away.
    GetData<DataPlayer>()->AddFunctionUnlockRecord(m_functionType);
}

void UIFunctionUnlock::ClickClose() {
    Close();
    if (UITools::IsUnlockedAnimatedHintNeeded(m_functionType)) {
        // The stored point counts only when no entry is held.
        const Vec2 end = m_entry ? ScreenPosition(*m_entry) : m_endPoint;
        UITools::OpenWindow<UIIconFly>()->SetIconFly(m_icon->GetSprite(), ScreenPosition(m_icon->GetNode()), end,
                                                     m_functionType);
    }
    // Sent after the close, whether or not the icon flies.
    if (m_functionType == UnlockType::Collection) SendMessage(DataExhibitionHall::ExhibitionAreaUnlockEvent{});
}

}  // namespace tide
