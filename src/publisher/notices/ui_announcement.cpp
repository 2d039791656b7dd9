#include "publisher/notices/ui_announcement.h"

namespace tide {

TIDE_WINDOW(UIAnnouncement);

void UIAnnouncement::OnCreate() {
    OnClick("BtnClose", &UIAnnouncement::Close);
}

}  // namespace tide
