#include "publisher/compliance/ui_idfa_tips.h"

namespace tide {

TIDE_COMPONENT(UIIDFAGuideTip);
TIDE_COMPONENT(UIIDFARewardTip);

void UIIDFAGuideTip::Open(Callback<> onClose) {
    CloseAction = std::move(onClose);
    OpenAnim();
}

}  // namespace tide
