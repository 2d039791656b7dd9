#include "workers/hire/ui_hire.h"

namespace tide {

TIDE_WINDOW(UIHire);

void UIHire::OnCreate() {
    OnClick("BtnClose", &UIHire::Close);
}

}  // namespace tide
