#include "workers/gather/ui_auto_gather.h"

namespace tide {

TIDE_WINDOW(UIAutoGather);

void UIAutoGather::OnCreate() {
    OnClick("BtnClose", &UIAutoGather::Close);
}

}  // namespace tide
