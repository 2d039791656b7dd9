#include "hub/words/ui_national_activity.h"

namespace tide {

TIDE_WINDOW(UINationalActivity);

void UINationalActivity::OnCreate() {
    OnClick("BtnClose", &UINationalActivity::Close);
}

}  // namespace tide
