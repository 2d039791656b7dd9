#pragma once

#include <string_view>

/// Opens the chat app's link for joining a group. Both tell whether it was opened, and log why not.
namespace tide::QQGroup {

bool Join_Android(std::string_view groupKey);
bool Join_IOS(std::string_view groupKey, std::string_view uid);

}  // namespace tide::QQGroup
