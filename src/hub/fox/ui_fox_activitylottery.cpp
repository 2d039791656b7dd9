/*
 * Shows the sign-up form either open for typing or locked with the data already sent, as the
 * manager reports it. OnRefresh empties the fields and then calls ShowState, which fills them
 * again if a sign-up exists. ClickSubmit only passes the text on; the form locks later, when
 * RefreshRedDot arrives and ShowState finds the sign-up accepted.
 */
#include "hub/fox/ui_fox_activitylottery.h"

#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "framework/events/event_manager.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/fox/fox_activity_manager.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIFoxActivitylottery);

void UIFoxActivitylottery::OnCreate() {
    m_nameField = Find<TextField>("NameField");
    m_phoneNumberField = Find<TextField>("PhoneNumberFilde");
    m_btnSubmit = Find("BtnSubmit");
    m_haveSubmitTips = Find("SubmittedInfo");
    m_submitTips = Find<Text>("SubmitTips");
    m_submitRules = Find<Text>("SubmitRules");
    OnClick("BtnSubmit", &UIFoxActivitylottery::ClickSubmit);
    OnClick("CloseButton", &UIFoxActivitylottery::Close);
    // The service may accept the sign-up after a while; the window shows it whenever it comes.
    EventGrouper.AddListener<FoxActivityEvent::RefreshRedDot>(this, &UIFoxActivitylottery::ShowState);
}

void UIFoxActivitylottery::OnRefresh() {
    m_submitTips->SetText(UITools::GetLanguage("Activity_zanghuTips02"));
    m_submitRules->SetText(UITools::GetLanguage("Activity_zanghuTips03"));
    // The fields are cleared before ShowState, since clearing afterwards would wipe the submitted
    // data it puts in.
    m_nameField->SetText("");
    m_phoneNumberField->SetText("");
    ShowState();
}

void UIFoxActivitylottery::ShowState() {
    const Ref<FoxActivityManager> fox = FoxActivityManager::Instance();
    const bool submitted = fox->HavePlayerSubmitted();
    // The fields are written only after a sign-up. The event can arrive while the player is still
    // typing, and the text must survive it.
    if (submitted) {
        m_nameField->SetText(fox->GetSubmittedPlayerName());
        m_phoneNumberField->SetText(fox->GetSubmittedPlayerPhoneNumber());
    }
    m_nameField->SetReadOnly(submitted);
    m_phoneNumberField->SetReadOnly(submitted);
    m_btnSubmit->SetActive(!submitted);
    m_haveSubmitTips->SetActive(submitted);
}

void UIFoxActivitylottery::ClickSubmit() {
    // Both texts go out as typed, and the button stays active until ShowState sees the sign-up.
    FoxActivityManager::Instance()->SubmitSignUp(m_nameField->GetText(), m_phoneNumberField->GetText());
}

}  // namespace tide
