/*
 * Shows one skin's name and picture, with the id handed over as the window's user data. A limited
 * skin also gets its dates, but only while today lies within them.
 */
#include "hub/skins/ui_skin_preview.h"

#include <fmt/format.h>

#include "data/config/event_tables.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "platform/date_time.h"
#include "publisher/remote/remote_config_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UISkinPreview);

namespace {

// Month and day are not padded: 5 March 2024 reads 2024.3.5.
std::string Day(const DateTime& date) {
    return fmt::format("{}.{}.{}", date.Year(), date.Month(), date.Day());
}

}  // namespace

void UISkinPreview::OnCreate() {
    OnClick("btnClose", &UISkinPreview::Close);
}

void UISkinPreview::OnRefresh() {
    const CfgDecorationTable* row = CfgDecoration::TryFind(UserData<int>());
    // An unknown id leaves the window's texts and picture as they are.
    if (!row) return;
    Find<Text>("skinTitle")->SetText(row->DecName);
    // The preview fits a 697 by 962 box, at most ten times its own size.
    if (!row->ViewPic.empty()) ShowLateSpriteFitted(*Find<Image>("Image"), "UITexture/", row->ViewPic, 697, 962, 10);
    const Ref<Node> timeDesc = Find("TimeDesc");
    // Hidden first, so that each early return below leaves no date on screen.
    timeDesc->SetActive(false);
    if (row->IsLimited != 1) return;
    const DateTime start = RemoteConfigManager::Instance()->universalStartDateTime.Date();
    // Counts whole days including the first: a start on 1 March and a UseTime of 3 end on 3 March
    // at 23:59:59. A UseTime of 0 puts the end one second before the start, so no date is shown.
    const DateTime end = start.AddSeconds((row->UseTime - 1) * 86400.0 + 86399);
    const DateTime now = DateTime::Now();
    if (now < start || now > end) return;
    timeDesc->SetActive(true);
    Find<Text>("TimeDesc")->SetText(fmt::format("限时使用日期：{}-{}", Day(start), Day(end)));
}

void UISkinPreview::OnDestroy() {
    // Takes the picture off the image as the window goes; a missing image is passed over.
    if (const Ref<Image> image = GetUIComponent<Image>("Image")) image->SetSprite(nullptr);
}

}  // namespace tide
