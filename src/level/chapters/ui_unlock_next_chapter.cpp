#include "level/chapters/ui_unlock_next_chapter.h"

namespace tide {

TIDE_WINDOW(UIUnlockNextChapter);

void UIUnlockNextChapter::OnCreate() {
    OnClick("BtnClose", &UIUnlockNextChapter::Close);
}

}  // namespace tide
