/*
 * Shows the exhibit handed over as user data, with its icon and its name in a sentence. The close
 * and cancel buttons just close the window. The go button, or the guide's click on its target
 * area, first looks up the hall row of the exhibit and announces it, so OnRefresh must have stored
 * the object before OnClickGo runs.
 */
#include "hall/museum/ui_show_new_exhibits.h"

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hall/data_exhibition_hall.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UIShowNewExhibits);

void UIShowNewExhibits::OnCreate() {
    OnClick("BtnClose", &UIShowNewExhibits::OnClickClose);
    OnClick("BtnCancel", &UIShowNewExhibits::OnClickClose);
    OnClick("BtnGo", &UIShowNewExhibits::OnClickGo);
}

void UIShowNewExhibits::OnRefresh() {
    m_object = UserData<const CfgObjectTable*>();
    // Without an object there is nothing to show, so the window closes before the widgets or the
    // guide are touched.
    if (!m_object) return Close();
    ShowLateSprite(*Find<Image>("ItemIcon"), kObjectIcons, m_object->Icon);
    Find<Text>("Description")->SetText(fmt::format("无价之宝\"{}\"已经陈列至展览馆", m_object->Name));
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoneGuide(NewbieGuideType::ShowExhibition))
        guides->Start2DNewbieGuide(
            NewbieGuideType::ShowExhibition,
            {.target = Find("ShowExhibitionGuideArea"), .clickAction = Bind(this, &UIShowNewExhibits::OnClickGo)});
}

void UIShowNewExhibits::OnClickGo() {
    // Only the first row with this object id sends the event; with no match the window just
    // closes.
    for (const CfgValuableitemTable& row : CfgValuableitem::Rows())
        if (row.ObjectId == m_object->Id) {
            SendMessage(DataExhibitionHall::FocusOnEvent{.areaID = row.Id});
            break;
        }
    Close();
}

void UIShowNewExhibits::OnClickClose() {
    Close();
}

}  // namespace tide
