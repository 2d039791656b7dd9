#pragma once

#include <optional>

#include "framework/module/module_singleton.h"
#include "publisher/web/service_records.h"

namespace tide {

/// Fetches the one notice of the hall's board, and remembers across runs which notice was seen last.
class NoticeManager final : public ModuleSingleton<NoticeManager> {
public:
    void OnCreate(const std::any&) override { Request(); }

    /// Marks the notice seen. Null while none has come, and then it asks again.
    const NoticeVO* GetNoticeInfo();
    bool IsNewNotice() const;

private:
    void Request();
    void NoticeRespose(const NoticeResponse* reply);
    std::string Id() const { return m_notice ? m_notice->id : ""; }

    std::optional<NoticeVO> m_notice;
};

}  // namespace tide
