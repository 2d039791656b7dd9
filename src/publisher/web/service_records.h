#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tide {

// What the game service answers. The members are named as in its JSON.

template <class Data>
struct ServiceResponse {
    int code = 0;
    std::string status;
    Data data{};
};

struct ServerVersionInfo {
    int versionFlag = 0;
    std::string updateInfo, packageUrl;
};

struct RedeemCode {
    bool IsOpen = false;
};

struct IssueActivity {
    bool IsOpen = false;
    std::string time, url;
};

struct ActivityInfoVO {
    /// Missing when the answer says nothing of it.
    std::optional<tide::RedeemCode> RedeemCode;
    tide::IssueActivity IssueActivity;
};

struct NoticeVO {
    std::string id, title, content, startTime, endTime;
};

using VersionResponse = ServiceResponse<ServerVersionInfo>;
using ActivityInfoResponse = ServiceResponse<ActivityInfoVO>;
using NoticeResponse = ServiceResponse<std::vector<NoticeVO>>;

/// Who is asking; it heads the body of nearly every request.
struct BaseInfo {
    std::optional<std::string> openId;
    std::string channel, version, packageName;
    int timestamp = 0;
};

}  // namespace tide
