/*
 * Takes the typed text, checks its length and passes it as data to the confirmation window.
 * Nothing is posted from here.
 */
#include "publisher/lottery/ui_send_phone_number.h"

#include <string>

#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "platform/utf8.h"
#include "publisher/lottery/ui_phone_number_confirm.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UISendPhoneNumber);

namespace {

constexpr int kPhoneLength = 11;

}  // namespace

bool UISendPhoneNumber::IsPhoneNumber(std::string_view text) {
    // The length is counted in UTF-16 units, not bytes: "12345678901" gives 11 and passes, and so
    // do eleven letters.
    return !text.empty() && Utf8::Utf16Length(text) == kPhoneLength;
}

void UISendPhoneNumber::OnCreate() {
    Find<Text>("textTitle")->SetText(UITools::GetLanguage("UIAcitivity_Tips4"));
    Find<Text>("textDesc")->SetText(UITools::GetLanguage("UIAcitivity_Tips6"));
    Find<Text>("textPhoneTips")->SetText(UITools::GetLanguage("UIAcitivity_Tips5"));
    m_phone = Find<TextField>("PhoneBg");
    OnClick("btnClose", &UISendPhoneNumber::Close);
    OnClick("btnConfirm", &UISendPhoneNumber::OnConfirm);
}

void UISendPhoneNumber::OnConfirm() {
    const std::string& phone = m_phone->GetText();
    if (IsPhoneNumber(phone)) return void(UITools::OpenWindow<UIPhoneNumberConfirm>(phone));
    // An empty field and a wrong length get different tips.
    UITools::ShowTips(phone.empty() ? "UIAcitivity_NoPhone" : "UIAcitivity_PhoneError");
}

}  // namespace tide
