/*
 * Builds a group link from a platform's settings entry and hands it to the system. Each join
 * function checks its arguments before it formats anything, and the && chain stops at the first
 * empty one.
 */
#include "publisher/compliance/qq_group.h"

#include "platform/format.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace tide::QQGroup {
namespace {

bool IsGiven(std::string_view value, std::string_view caller, std::string_view name) {
    if (value.empty()) Log::Error("{} : {} can not be null or empty !", caller, name);
    return !value.empty();
}

bool Open(const std::string& link) {
    const bool opened = System::OpenLink(link);
    if (!opened) Log::Warning("The chat group's link cannot be opened");
    return opened;
}

}  // namespace

bool Join_Android(std::string_view groupKey) {
    return IsGiven(groupKey, "JoinQQGroupAndroid", "groupKey") &&
           Open(Settings::Get("links.chat_android") + Http::Escape(groupKey));
}

bool Join_IOS(std::string_view groupKey, std::string_view uid) {
    // The link's pattern takes uid as its first argument and groupKey as its second, the reverse
    // of the parameter order here. Both are escaped first.
    return IsGiven(groupKey, "JoinQQGroupIOS", "groupKey") && IsGiven(uid, "JoinQQGroupIOS", "uid") &&
           Open(Format(Settings::Get("links.chat_ios"), Http::Escape(uid), Http::Escape(groupKey)));
}

}  // namespace tide::QQGroup
