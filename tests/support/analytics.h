#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// The JSON of each "marlow_game_<suffix>" event in the stand-in's file beside the save, oldest first.
std::vector<std::string> ReportedEvents(std::string_view suffix);

/// One field of each of them: a text as it is, anything else as JSON.
///
///     EXPECT_THAT(ReportedValues("show_end", "result"), ElementsAre("跳过", "成功"));
std::vector<std::string> ReportedValues(std::string_view suffix, const std::string& field);

}  // namespace tide
