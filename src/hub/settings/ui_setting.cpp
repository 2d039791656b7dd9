#include "hub/settings/ui_setting.h"

namespace tide {

TIDE_WINDOW(UISetting);

void UISetting::OnCreate() {
    OnClick("BtnClose", &UISetting::Close);
}

}  // namespace tide
