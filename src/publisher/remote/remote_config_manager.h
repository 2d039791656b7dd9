#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/module/singleton_behaviour.h"
#include "publisher/remote/announcements.h"
#include "publisher/remote/remote_texts.h"

namespace tide {

struct HttpResponse;

namespace RemoteConfigInit {

/// The weekend event's detail file has been read.
struct InitFinish {};

}  // namespace RemoteConfigInit

/// Fetches the publisher's small text files and keeps what they say: the newest version, a privacy switch, the
/// announcements, and the texts and dates of three events. It lives in the boot scene and survives scene loads.
class RemoteConfigManager final : public SingletonBehaviour<RemoteConfigManager>,
                                  public CatchCrabText,
                                  public NationalText,
                                  public UniversalText {
public:
    static std::string MakeURL(std::string_view name);

    /// Starts every fetch.
    void StartGet();
    void RefreshPrivacySettingInfo();
    void RefreshNotice();
    void RefreshCatchCrabInfo();
    void RefreshNationalInfoPro();
    void RefreshUniversalInfo();

    /// The player has declined the offered version for good.
    void IgnoreCurrentVersion();
    /// Hands the offered package to the SDK's downloader.
    void DownloadBackGroud() const;
    static void CheckPermission();

    /// Newest first.
    const std::vector<Announcement>& NoticeData() const { return m_noticeData; }
    /// Whether one that is meant for this player now has not been shown yet.
    bool IsHasNewNotice() const;

    std::string versionFile = "version";
    std::string remoteVersion;
    std::string remoteApkURL;
    std::string ignoreVersion;
    bool privacySetting = false;

    // Each file's whole text: empty until it has been fetched and read, and again after a failure.
    std::string catchCrabInfo;
    std::string nationalInfo;
    std::string universalIndexInfo;
    std::string universalDetailInfo;

private:
    using Reader = std::function<void(std::string_view)>;

    void OnAwake() override;
    /// Fetches a file into `wholeText` and reads it. When either fails, that is logged and the text is emptied.
    Routine FetchText(std::string name, std::string* wholeText, Reader read);
    Routine GetVersion();
    void OfferVersion(std::string_view text);
    Routine GetPrivacySettingData();
    Routine GetUniversalInfo();
    Routine GetNotice();
    Routine GetNoticeBody(AnnouncementIndexSingle entry);

    std::vector<Announcement> m_noticeData;
    RoutineHandle m_noticeFetch;
};

}  // namespace tide
