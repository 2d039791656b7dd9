#include "publisher/notices/ui_notice.h"

#include "engine/text/hyperlink_text.h"
#include "publisher/notices/notice_manager.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UINotice);

void UINotice::OnCreate() {
    OnClick("close", &UINotice::Close);
    const NoticeVO* notice = NoticeManager::Instance()->GetNoticeInfo();
    Find<HyperlinkText>("NoticeContent")->SetText(notice ? notice->content : UITools::GetLanguage("Notice_default"));
    // The body's links are meant; its title shows as it came.
    const Ref<Text> title = Find<Text>("title");
    title->SetReadsTags(false);
    title->SetText(notice ? notice->title : UITools::GetLanguage("Notice_default_title"));
}

}  // namespace tide
