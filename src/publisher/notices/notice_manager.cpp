/*
 * Requests the notice on creation, keeps the first one of the reply and compares its id with the
 * one stored in the preferences.
 */
#include "publisher/notices/notice_manager.h"

#include "platform/preferences.h"
#include "publisher/web/marlow_web_service_util.h"

namespace tide {
namespace {

constexpr std::string_view kSeenKey = "newSaveKey";

}  // namespace

const NoticeVO* NoticeManager::GetNoticeInfo() {
    Preferences::SetString(kSeenKey, Id());
    if (!m_notice) Request();
    return m_notice ? &*m_notice : nullptr;
}

bool NoticeManager::IsNewNotice() const {
    const std::string seen = Preferences::GetString(kSeenKey);
    // GetNoticeInfo stores an empty id while no notice is loaded, and that counts as new here.
    return seen.empty() || seen != Id();
}

void NoticeManager::Request() {
    MarlowWebServiceUtil::NoticeRequest(Bind(this, &NoticeManager::NoticeRespose));
}

void NoticeManager::NoticeRespose(const NoticeResponse* reply) {
    if (reply && !reply->data.empty()) m_notice = reply->data.front();
}

}  // namespace tide
