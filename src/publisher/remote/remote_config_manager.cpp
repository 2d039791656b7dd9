/*
 * Downloads small text files in coroutines and leaves what they say in the component's fields.
 * StartGet launches the fetches; Download makes the request, and FetchText adds a reader and
 * failure handling, while the version, privacy and notice routines interpret their own files.
 * Finished notices and weekend event details are announced by events, and a newer version opens a
 * window. Notices also keep a routine handle, so that a refresh can replace a running fetch.
 */
#include "publisher/remote/remote_config_manager.h"

#include <algorithm>

#include "data/config/constant_table.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "framework/events/event_manager.h"
#include "platform/http.h"
#include "platform/lists.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "publisher/notices/ui_new_version.h"
#include "publisher/sdk/publisher_sdk.h"
#include "publisher/sdk/sdk_util.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr std::string_view kIgnoreVersionKey = "ignoreVersionKey";

/// A name comes from another remote file, and must not lead out of the folder.
bool IsPlainFileName(std::string_view name) {
    // Any ".." is refused, even inside a name such as "a..b".
    return name.find_first_of("/\\") == name.npos && name.find("..") == name.npos;
}

// The name is taken by value because the coroutine outlives the call, and the response must stay
// alive until the routine ends. A refused name sends no request and only fills in the error.
Routine Download(std::string name, HttpResponse* response) {
    if (!IsPlainFileName(name)) {
        response->error = "\"" + name + "\" is not the name of a file";
        co_return;
    }
    // Shared with the reply, which may come after the routine has been stopped.
    const auto reply = std::make_shared<std::optional<HttpResponse>>();
    Http::Send({.url = RemoteConfigManager::MakeURL(name)}, [reply](const HttpResponse& answer) { *reply = answer; });
    // There is no time limit here; the wait ends when Http delivers an answer.
    co_await Until([&] { return reply->has_value(); });
    *response = std::move(**reply);
}

}  // namespace

TIDE_COMPONENT(RemoteConfigManager);

std::string RemoteConfigManager::MakeURL(std::string_view name) {
    // Both conditions are needed, so the setting alone still reads the release folder.
    const bool debug = System::DeveloperMode() && Settings::GetBool("remote.debug_folder");
    return fmt::format("{}/{}/{}", Settings::Get("hosts.content"), debug ? "debug" : "release", Http::Escape(name));
}

void RemoteConfigManager::StartGet() {
    // Loaded before the version fetch starts, since OfferVersion compares against it.
    ignoreVersion = Preferences::GetString(kIgnoreVersionKey);
    if (SDKUtil::GetChannelName() == "wesk") StartRoutine(GetVersion());
    RefreshPrivacySettingInfo();
    RefreshNotice();
    RefreshCatchCrabInfo();
    RefreshNationalInfoPro();
    RefreshUniversalInfo();
}

void RemoteConfigManager::RefreshPrivacySettingInfo() {
    StartRoutine(GetPrivacySettingData());
}

void RemoteConfigManager::RefreshNotice() {
    // Two fetches at once would list every announcement twice.
    m_noticeFetch.Stop();
    m_noticeFetch = StartRoutine(GetNotice());
}

void RemoteConfigManager::RefreshCatchCrabInfo() {
    StartRoutine(FetchText("CatchCrabDesc", &catchCrabInfo, [this](std::string_view text) { ReadCrab(text); }));
}

void RemoteConfigManager::RefreshNationalInfoPro() {
    StartRoutine(FetchText("NationalDayPro", &nationalInfo,
                           [this](std::string_view text) { ReadNational(text, SDKUtil::GetChannelName()); }));
}

void RemoteConfigManager::RefreshUniversalInfo() {
    StartRoutine(GetUniversalInfo());
}

void RemoteConfigManager::IgnoreCurrentVersion() {
    // Silences this one version: after 1.2 is ignored, 1.3 can still be offered.
    ignoreVersion = remoteVersion;
    Preferences::SetString(kIgnoreVersionKey, ignoreVersion);
}

void RemoteConfigManager::DownloadBackGroud() const {
    // Nothing is requested while remoteVersion is empty, and a version of digits and dots keeps
    // path separators out of the package's file name.
    if (IsVersionText(remoteVersion)) PublisherSdk::Current()->DownloadPackage(remoteApkURL, remoteVersion + ".apk");
}

void RemoteConfigManager::CheckPermission() {
    PublisherSdk::Current()->OpenNotificationSetting();
}

bool RemoteConfigManager::IsHasNewNotice() const {
    // The list also holds announcements that have neither this channel nor a default variant, so
    // VariantFor has to be asked as well as the dates.
    return std::ranges::any_of(m_noticeData, [](const Announcement& notice) {
        return notice.index.IsCurrent() && notice.VariantFor(SDKUtil::GetChannelName()) &&
               !Contains(GetData<DataPlayer>()->showedAnnoucementId, notice.index.Id);
    });
}

void RemoteConfigManager::OnAwake() {
    SingletonBehaviour::OnAwake();
    if (HasCreateSuccessfully) GetNode().KeepAcrossLoads();
}

// The target text and whatever the reader refers to must outlive the routine. The callers pass
// members, or locals of a routine that awaits this one.
Routine RemoteConfigManager::FetchText(std::string name, std::string* wholeText, Reader read) {
    HttpResponse response;
    co_await Download(name, &response);
    // Cleared after the download rather than before it, so the earlier text stays readable while a
    // refresh is under way.
    wholeText->clear();
    if (!response.Ok()) co_return Log::Warning("{}: {}", name, response.error);
    try {
        // The text is stored only once the reader has returned. A reader that throws leaves it
        // empty, though fields it had already assigned keep their new values.
        read(response.body);
        *wholeText = response.body;
        Log::Info("{}: {}", name, response.body);
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be read: {}", name, error.what());
    }
}

Routine RemoteConfigManager::GetVersion() {
    HttpResponse response;
    co_await Download(versionFile, &response);
    if (!response.Ok()) co_return Log::Warning("{}: {}", versionFile, response.error);
    OfferVersion(response.body);
}

void RemoteConfigManager::OfferVersion(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (!IsVersionText(Trim(lines[0]))) return Log::Warning("The offered version is not made of digits and dots");
    // Stored before the checks below, so the remote version is known even when no window opens. A
    // file of one line leaves the earlier package address in place.
    remoteVersion = Trim(lines[0]);
    if (lines.size() > 1) remoteApkURL = Trim(lines[1]);
    Log::Info("new version {} local version {}", remoteVersion, System::Version());
    // Compared as text, so ignoring "1.2" does not silence "1.2.0".
    if (ignoreVersion == remoteVersion) return;
    if (!IsNewerVersion(remoteVersion, System::Version())) return Log::Info("no new version ");
    Log::Info("has new version ");
    UITools::OpenWindow<UINewVersion>();
}

Routine RemoteConfigManager::GetPrivacySettingData() {
    const std::string name = "PIPL";
    HttpResponse response;
    co_await Download(name, &response);
    if (!response.Ok()) {
        // A failed download turns the setting off, whereas a reply that does not begin with a
        // number leaves it unchanged.
        privacySetting = false;
        co_return Log::Warning("{}: {}", name, response.error);
    }
    const std::optional<int> value = ParseNumber<int>(Split(response.body, '\n').front());
    if (!value) co_return Log::Warning("{} does not begin with a whole number", name);
    privacySetting = *value == 1;
}

Routine RemoteConfigManager::GetUniversalInfo() {
    std::string detailName;
    // The reader writes to a local of this routine, which is valid because the frame stays alive
    // while the fetch is awaited.
    Routine fetch = FetchText("UniversalActivity", &universalIndexInfo,
                              [&](std::string_view text) { detailName = ReadUniversalIndex(text, DateTime::Now()); });
    co_await std::move(fetch);
    if (detailName.empty()) co_return;
    fetch = FetchText(detailName, &universalDetailInfo, [this](std::string_view text) { ReadUniversalDetail(text); });
    co_await std::move(fetch);
    // FetchText empties the text on failure, so text here means that the details were read to the
    // end.
    if (!universalDetailInfo.empty()) SendMessage(RemoteConfigInit::InitFinish{});
}

Routine RemoteConfigManager::GetNotice() {
    const std::string indexName = "notice_index";
    Log::Info("公告系统url::{}", MakeURL(indexName));
    m_noticeData.clear();
    HttpResponse response;
    co_await Download(indexName, &response);
    std::vector<AnnouncementIndexSingle> index;
    try {
        if (response.Ok()) index = ReadAnnouncementIndex(response.body);
    } catch (const std::exception& error) {
        Log::Warning("公告信息反序列化失败::{},{}", error.what(), response.body);
        m_noticeData = {DefaultAnnouncement()};
        co_return;
    }
    if (!response.Ok()) {
        Log::Warning("获取后台公告数据失败::{}", response.error);
        m_noticeData = {DefaultAnnouncement()};
    }

    co_await NextFrame();
    for (const AnnouncementIndexSingle& entry : index) {
        // Bodies are fetched one after another, so the list grows in index order.
        if (entry.IsCurrent()) co_await GetNoticeBody(entry);
    }
    // Being stable, the sort keeps index order among equal start times. It must come before the
    // cut below, or the limit could drop the newest.
    std::ranges::stable_sort(m_noticeData, std::greater(),
                             [](const Announcement& notice) { return notice.index.StartTime; });
    // The limit is raised to 0 before it becomes unsigned, since a negative one would turn into a
    // huge size and cut nothing. Of 7 announcements with a limit of 5, the 5 newest remain.
    m_noticeData.resize(std::min<std::size_t>(m_noticeData.size(), std::max(Constants().Notice_limit, 0)));
    Log::Info("公告信息获取成功::{}", m_noticeData.size());
    SendMessage(PlayerEvent::NewAnnoucementEvent{});
}

Routine RemoteConfigManager::GetNoticeBody(AnnouncementIndexSingle entry) {
    Log::Info("获取单个公告Url::{}", MakeURL(entry.NoticeIndex));
    HttpResponse response;
    co_await Download(entry.NoticeIndex, &response);
    // Added with the default body first, so a failed download still leaves an announcement to
    // show. The reference stays valid because the routine does not wait again and adds nothing
    // more.
    Announcement& notice = m_noticeData.emplace_back(Announcement{entry, DefaultAnnouncementBody()});
    if (!response.Ok()) co_return Log::Warning("获取单个公告数据错误::{}", entry.NoticeIndex);
    try {
        // When the reader throws, the assignment does not happen and the default body stays.
        notice.variants = ReadAnnouncementBody(response.body);
    } catch (const std::exception&) {
        Log::Warning("获取单个公告数据错误::{},{}", entry.NoticeIndex, response.body);
    }
}

}  // namespace tide
