/*
 * Reads reported events back from the analytics file by searching its lines for the event's name;
 * a file that is absent gives no events.
 */
#include "support/analytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/parse.h"
#include "standin/stand_in.h"

namespace tide {

std::vector<std::string> ReportedEvents(std::string_view suffix) {
    const std::string file = Files::Read(Files::SaveFolder() / StandIn::kAnalyticsFile).value_or("");
    // The spaces on both sides keep the suffix "show" from matching "show_end".
    const std::string name = fmt::format(" marlow_game_{} ", suffix);
    std::vector<std::string> events;
    for (const std::string_view line : Split(file, '\n')) {
        if (const std::size_t at = line.find(name); at != line.npos) events.emplace_back(line.substr(at + name.size()));
    }
    return events;
}

std::vector<std::string> ReportedValues(std::string_view suffix, const std::string& field) {
    std::vector<std::string> values;
    for (const std::string& event : ReportedEvents(suffix)) {
        // Throws, and so fails the test, when an event is not JSON or lacks the field. A number 3
        // becomes "3", while a text loses its quotes.
        const nlohmann::json value = nlohmann::json::parse(event).at(field);
        values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return values;
}

}  // namespace tide
