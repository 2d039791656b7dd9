/*
 * Offers two ways to wipe the stand, both ending in the museum manager, which owns the cooldown.
 * The window only reads that cooldown each frame while counting down, and swaps the usable button
 * for the unusable one as the state changes.
 */
#include "hall/museum/ui_exhibition_stand_wipe.h"

#include <cmath>

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/object_tables.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "hall/museum/exhibition_manager.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIExhibitionStandWipe);

void UIExhibitionStandWipe::OnCreate() {
    OnClick("CloseBtn", &UIExhibitionStandWipe::Close);
    OnClick("WipeBtn", Bind(this, [this] { OnClickWipeBtn(false); }));
    OnClick("WipeUnableBtn", &UIExhibitionStandWipe::OnClickWipeUnableBtn);
    OnClick("WipeADBtn", &UIExhibitionStandWipe::OnClickWipeADBtn);
}

void UIExhibitionStandWipe::OnRefresh() {
    m_row = UserData<const CfgValuableitemTable*>();
    // A countdown left from an earlier opening must not run on; the next call turns it on again if
    // needed.
    startRefreshTime = false;
    RefreshWipeBtnState();
}

// There are three cases: no curator shows a fixed text, a curator on cooldown starts the
// countdown, and a ready one enables the button.
void UIExhibitionStandWipe::RefreshWipeBtnState() {
    const Ref<ExhibitionManager> museum = ExhibitionManager::Instance();
    const bool curator = museum->IsObtainCleanWorker();
    const bool ready = curator && museum->GetCurrentCleanWorkerCD() <= 0;
    if (curator && !ready) startRefreshTime = true;
    if (!curator) Find<Text>("CountDownTime")->SetText("没有管理员");
    Find("WipeBtn")->SetActive(ready);
    Find("WipeUnableBtn")->SetActive(!ready);
}

void UIExhibitionStandWipe::OnUpdate() {
    if (!startRefreshTime) return;
    const float left = ExhibitionManager::Instance()->GetCurrentCleanWorkerCD();
    // With 125.7 seconds left, 125.7 / 60 gives 2 minutes and the remainder 5.7 gives 5 seconds.
    Find<Text>("CountDownTime")
        ->SetText(fmt::format("{}分{}秒后可用", static_cast<int>(std::floor(left / 60)),
                              static_cast<int>(std::floor(std::fmod(left, 60.0f)))));
    if (left > 0) return;
    // Stopped before the refresh, which may start it again if the curator is not ready after all.
    startRefreshTime = false;
    RefreshWipeBtnState();
}

// The flag tells the manager whether to spare the curator's cooldown.
void UIExhibitionStandWipe::OnClickWipeBtn(bool byVideo) {
    ExhibitionManager::Instance()->TakeEffectExhibitionStand(m_row->ExhibitionStandName, byVideo);
    Close();
}

// This button stands for both a missing curator and a running cooldown, so the reason is looked up
// at the press.
void UIExhibitionStandWipe::OnClickWipeUnableBtn() {
    const Ref<ExhibitionManager> museum = ExhibitionManager::Instance();
    if (!museum->IsObtainCleanWorker()) return UITools::ShowTipsText("还没有展厅管理员");
    if (museum->GetCurrentCleanWorkerCD() > 0) UITools::ShowTipsText("还没到时间");
}

void UIExhibitionStandWipe::OnClickWipeADBtn() {
    SDKManager::Instance()->PlayAd(Bind(this,
                                        [this](bool rewarded) {
                                            // Without a reward the stand stays lapsed and the
                                            // window stays open.
                                            if (rewarded) OnClickWipeBtn(true);
                                        }),
                                   "激励视频|展厅擦拭|展厅擦拭");
}

}  // namespace tide
