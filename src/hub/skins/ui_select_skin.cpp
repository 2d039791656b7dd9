#include "hub/skins/ui_select_skin.h"

namespace tide {

TIDE_WINDOW(UISelectSkin);

void UISelectSkin::OnCreate() {
    OnClick("BtnClose", &UISelectSkin::Close);
}

}  // namespace tide
