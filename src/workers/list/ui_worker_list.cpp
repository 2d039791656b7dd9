#include "workers/list/ui_worker_list.h"

namespace tide {

TIDE_WINDOW(UIWorkerList);

void UIWorkerList::OnCreate() {
    OnClick("BtnClose", &UIWorkerList::Close);
}

}  // namespace tide
