#include "devtools/ui_gm.h"

namespace tide {

TIDE_WINDOW(UIGM);

void UIGM::OnCreate() {
    OnClick("BtnClose", &UIGM::Close);
}

}  // namespace tide
