#include "level/chapters/ui_select_chapter.h"

namespace tide {

TIDE_WINDOW(UISelectChapter);

void UISelectChapter::OnCreate() {
    OnClick("BtnClose", &UISelectChapter::Close);
}

}  // namespace tide
