#include "ui/unlocks/ui_function_unlock.h"

#include "data/config/event_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "framework/assets/resource_manager.h"
#include "hall/data_exhibition_hall.h"
#include "ui/tips/ui_icon_fly.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIFunctionUnlock);

void UIFunctionUnlock::SetFunctionData(UnlockType type, Vec2 entryScreenPoint) {
    m_functionType = type;
    m_endPoint = entryScreenPoint;
    if (IsCreate()) OnRefresh();
}

void UIFunctionUnlock::OnCreate() {
    m_icon = Find<Image>("icon");
    OnClick("bg", &UIFunctionUnlock::ClickClose);
}

void UIFunctionUnlock::OnRefresh() {
    if (m_functionType == UnlockType::None) return;
    const CfgUnlockTable& feature = CfgUnlock::Get(static_cast<int>(m_functionType));
    Find<Text>("name")->SetText(feature.Name);
    Find<Text>("desc")->SetText(feature.UnlockDes);
    m_iconHandle = ResourceManager::Instance()->LoadAssetAsync<Sprite>("UITexture/IconFunctionUnlock/" + feature.Icon);
    m_iconHandle.Completed(Bind(this, [this] { m_icon->SetSprite(m_iconHandle->AssetObject<Sprite>()); }));
    GetData<DataPlayer>()->AddFunctionUnlockRecord(m_functionType);
}

void UIFunctionUnlock::ClickClose() {
    Close();
    if (UITools::IsUnlockedAnimatedHintNeeded(m_functionType)) {
        UITools::OpenWindow<UIIconFly>()->SetIconFly(m_icon->GetSprite(), ScreenPosition(m_icon->GetNode()), m_endPoint,
                                                     m_functionType);
    }
    if (m_functionType == UnlockType::Collection) SendMessage(DataExhibitionHall::ExhibitionAreaUnlockEvent{});
}

}  // namespace tide
