/*
 * Shows the crab event's window and starts its levels. The fixed texts are filled in once at
 * creation, while everything that depends on progress is redrawn from the saved record by one
 * refresh, run on opening and again on the event's messages. The window changes no counts itself:
 * the enter buttons stamp the record and start a level, and the record does the counting when that
 * level ends.
 */
#include "hub/crab/ui_catch_crab.h"

#include "data/config/event_tables.h"
#include "data/levels/level_helper.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "hub/crab/catch_crab_event.h"
#include "hub/crab/data_catch_crab.h"
#include "platform/format.h"
#include "platform/system.h"
#include "publisher/lottery/ui_send_phone_number.h"
#include "publisher/remote/remote_config_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/video_button.h"

namespace tide {

TIDE_WINDOW(UICatchCrab);

namespace {

constexpr std::string_view kVideo = "激励视频|再次前往|额外机会|0|螃蟹活动中再次前往按钮";

/// Every element that only one state shows.
constexpr const char* kStateElements[] = {"textNoCatchedTimes", "btnFreeEnter",   "btnADEnter",
                                          "CatchEnough",        "NotSubmitGroup", "SubmitGroup"};

// Joins with line breaks. Empty parts at the front add no break, because the text is still empty
// then: {"", "a", "b"} gives two lines, while {"a", "", "b"} gives three.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\r\n") + part;
    return text;
}

}  // namespace

void UICatchCrab::OnCreate() {
    m_data = GetData<DataCatchCrab>();
    const CfgActivityTable& row = DataCatchCrab::Row();
    m_bar = Find<Image>("imgCrabCountBar");
    m_count = Find<Text>("textCrabCount");
    OnClick("btnClose", &UICatchCrab::Close);

    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    // The remote texts show as they came.
    for (const char* remoteText : {"CatchDesc", "textQQNumber"}) Find<Text>(remoteText)->SetReadsTags(false);
    Find<Text>("CatchDesc")->SetText(Joined(remote->catchCrabDescArray));
    Find<Text>("textCatchTarget")->SetText(row.TaskDes);
    Find<Text>("textNoCatchedTimes")->SetText(UITools::GetLanguage("UIAcitivity_NoTime"));
    for (const char* complete : {"textTargetCompleteNotSub", "textTargetCompleteSub"})
        Find<Text>(complete)->SetText(UITools::GetLanguage("UIAcitivity_Tips3"));
    Find<Text>("btnSubmitText")->SetText(UITools::GetLanguage("UIAcitivity_register"));
    Find<Text>("textReward")->SetText(UITools::GetLanguage("UIAcitivity_Tips1"));
    Find<Text>("textQQNumber")->SetText(remote->catchCrabQQNumber);

    for (const char* element : kStateElements) Find(element)->SetActive(false);
    OnClick("btnFreeEnter", &UICatchCrab::OnBtnClickFreeEnter);
    OnClick("btnADEnter", &UICatchCrab::OnBtnClickADEnter);
    OnClick("btnSubmit", &UICatchCrab::OnBtnClickSubmit);
    OnClick("btnPaste", &UICatchCrab::OnBtnClickPaste);
    // The record notes the sign-up and the day's new entries itself; this only shows them.
    EventGrouper.AddListener<CatchCrabEvent::SuccessSendPhoneNumber>(this, &UICatchCrab::RefreshState);
    // The record sends this after counting a level's crabs and after a day change, so an open
    // window follows both.
    EventGrouper.AddListener<CatchCrabEvent::CrabButtonAnim>(this, &UICatchCrab::RefreshState);

    // Set on the first opening and saved, so it stays 1 in later sessions.
    if (m_data->isFirstJoinCatchCrab == 0) {
        m_data->isFirstJoinCatchCrab = 1;
        m_data->SetDirty();
    }
}

void UICatchCrab::OnRefresh() {
    RefreshState();
}

// Relies on the record being up to date already: after a sign-up, the record's own listener must
// have set isFinishedCatchedCrab for the new group to show.
void UICatchCrab::RefreshState() {
    const int target = DataCatchCrab::Row().TargetNum;
    const int caught = m_data->catchedCrab;
    // A target of 0 gives a full bar instead of a division by zero, and the branch below then
    // treats the event as complete. The casts keep the fraction: 3 of 12 gives 0.25.
    m_bar->SetFill(target > 0 ? static_cast<float>(caught) / static_cast<float>(target) : 1.0f);
    m_count->SetText(Format("{0}/{1}", caught, target));

    // Hiding everything first means that each branch only has to switch on what it needs, and
    // nothing stays from the previous state.
    for (const char* element : kStateElements) Find(element)->SetActive(false);
    const Ref<Node> catchNum = Find("CatchNum");
    catchNum->SetActive(false);
    if (caught < target) {
        const std::vector<int>& left = m_data->remainCatchedTimes;
        // A list that is too short reads as 0 entries of the kind it lacks.
        const int free = !left.empty() ? left[0] : 0;
        const int video = left.size() > 1 ? left[1] : 0;
        catchNum->SetActive(true);
        Find<Text>("textTimesLeft")->SetText(UITools::GetLanguage("UICatchCrab_TimesLeft", free, video));
        // Free entries go first: {1, 2} shows the free button, {0, 2} the video button and {0, 0}
        // the text that none are left.
        Find(free > 0 ? "btnFreeEnter" : video > 0 ? "btnADEnter" : "textNoCatchedTimes")->SetActive(true);
    } else {
        Find("CatchEnough")->SetActive(true);
        Find(m_data->isFinishedCatchedCrab ? "SubmitGroup" : "NotSubmitGroup")->SetActive(true);
    }
}

void UICatchCrab::OnBtnClickFreeEnter() {
    // Asked before anything else, so a full warehouse leaves the window open, the stamp unchanged
    // and the level's turn untaken.
    if (LevelHelper::AskToTidyFullWarehouse()) return;
    Close();
    m_data->refreshLastBuyTime();
    LevelHelper::EnterLevel(m_data->GetLevelId());
}

void UICatchCrab::OnBtnClickADEnter() {
    if (LevelHelper::AskToTidyFullWarehouse()) return;
    Close();
    // The stamp is set before the video starts, but the level's turn is taken only in the
    // callback, which fetches the record again instead of using this window's member.
    m_data->refreshLastBuyTime();
    // The window is gone by the time the video ends.
    PlayVideoFor(kVideo, [] { LevelHelper::EnterLevel(GetData<DataCatchCrab>()->GetLevelId()); });
}

void UICatchCrab::OnBtnClickSubmit() {
    UITools::OpenWindow<UISendPhoneNumber>();
}

void UICatchCrab::OnBtnClickPaste() {
    // Copies catchCrabQQ, a separate remote value from the catchCrabQQNumber shown in the window;
    // changing one does not change the other.
    System::SetClipboard(RemoteConfigManager::Instance()->catchCrabQQ);
    UITools::ShowTipsText("成功复制到剪切板");
}

}  // namespace tide
