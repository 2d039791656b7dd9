#include "hall/museum/ui_show_new_exhibits.h"

namespace tide {

TIDE_WINDOW(UIShowNewExhibits);

void UIShowNewExhibits::OnCreate() {
    OnClick("BtnClose", &UIShowNewExhibits::Close);
}

}  // namespace tide
