#include "hub/crab/ui_catch_crab.h"

namespace tide {

TIDE_WINDOW(UICatchCrab);

void UICatchCrab::OnCreate() {
    OnClick("BtnClose", &UICatchCrab::Close);
}

}  // namespace tide
