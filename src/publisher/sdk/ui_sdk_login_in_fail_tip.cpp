/*
 * Shows the code of a failed login in a tip and keeps the caller's close action.
 */
#include "publisher/sdk/ui_sdk_login_in_fail_tip.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "platform/format.h"

namespace tide {

TIDE_COMPONENT(UISDKLoginInFailTip);

void UISDKLoginInFailTip::Open(Callback<> onClose, int errorCode) {
    m_errorStr->SetText(Format("登录失败!({0})", errorCode));
    // Set before the opening animation starts, so the action is already in place.
    CloseAction = std::move(onClose);
    OpenAnim();
}

void UISDKLoginInFailTip::Describe(Fields& fields) {
    UICollectionTipBase::Describe(fields);
    fields("errorStr", m_errorStr);
}

}  // namespace tide
