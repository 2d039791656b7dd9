/*
 * Holds the number between the typing window and the upload. OnRefresh takes it from the window's
 * data, OnConfirm posts it with OnResult as the receiver, and a failed send arrives separately as
 * an event handled by OnFailed. Both endings close this window, but only an accepted number closes
 * the typing window too.
 */
#include "publisher/lottery/ui_phone_number_confirm.h"

#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hub/crab/catch_crab_event.h"
#include "publisher/web/web_post.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIPhoneNumberConfirm);

void UIPhoneNumberConfirm::OnCreate() {
    Find<Text>("textTitle")->SetText(UITools::GetLanguage("UIAcitivity_Tips2"));
    OnClick("btnConfirm", &UIPhoneNumberConfirm::OnConfirm);
    OnClick("btnBack", &UIPhoneNumberConfirm::Close);
    EventGrouper.AddListener<CatchCrabEvent::FailedSendPhoneNumber>(this, &UIPhoneNumberConfirm::OnFailed);
}

void UIPhoneNumberConfirm::OnRefresh() {
    PhoneNumber = UserData<std::string>();
    const Ref<Text> phone = Find<Text>("textPhone");
    // The number is typed by the player, so tags in it are shown as plain characters.
    phone->SetReadsTags(false);
    phone->SetText(PhoneNumber);
    // OnConfirm switches the button off, so each refresh has to switch it on again.
    Find<Button>("btnConfirm")->SetInteractable(true);
}

void UIPhoneNumberConfirm::OnConfirm() {
    // One post at a time; the answer opens the way again or closes the window.
    Find<Button>("btnConfirm")->SetInteractable(false);
    GetData<DataRuntime>()->UploadPhone(PhoneNumber, &UIPhoneNumberConfirm::OnResult);
}

void UIPhoneNumberConfirm::OnResult(const LotteryMsg& reply) {
    // Closed by name, since this static function has no window object to call.
    UITools::CloseWindow("UIPhoneNumberConfirm");
    switch (reply.code) {
        case LotteryMsg::kAccepted:
            UITools::CloseWindow("UISendPhoneNumber");
            SendMessage(CatchCrabEvent::SuccessSendPhoneNumber{});
            SendMessage(CatchCrabEvent::CrabRedPoint{});
            SendMessage(CatchCrabEvent::CrabButtonAnim{});
            UITools::ShowTips("UIActivity_PhoneSuccess");
            break;
        // Here and in the default case the typing window is left open, so the player can enter
        // another number.
        case LotteryMsg::kAlreadyEntered: UITools::ShowTips("UIActivity_AlreadyRecord"); break;
        default: UITools::ShowTips("UIActivity_PhoneError", reply.code);
    }
}

void UIPhoneNumberConfirm::OnFailed() {
    Close();
    UITools::ShowTips("UISignIn_NoInternet");
}

}  // namespace tide
