#include "hub/sign_in/ui_sign_reward.h"

namespace tide {

TIDE_WINDOW(UISignReward);

void UISignReward::OnCreate() {
    OnClick("BtnClose", &UISignReward::Close);
}

}  // namespace tide
