#include "hall/collection/ui_collection.h"

namespace tide {

TIDE_WINDOW(UICollection);

void UICollection::OnCreate() {
    OnClick("BtnClose", &UICollection::Close);
}

}  // namespace tide
