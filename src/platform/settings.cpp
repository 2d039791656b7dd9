/*
 * Keeps the settings as text in one map, filled from the built-in lines on first use. Those lines
 * fix which keys exist: later writes, from Set or from an overlay file, replace values but add no
 * key. Numbers and booleans are parsed at each read, so a malformed value shows up when it is
 * asked for, not when it is set.
 */
#include "platform/settings.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "built_in.h"
#include "platform/files.h"
#include "platform/parse.h"
#include "platform/slot.h"

namespace tide::Settings {
namespace {

/// Calls `take(key, value)`, which tells whether it knows the key, for each line. A message never repeats a line, since
/// that may hold a secret.
template <class Take>
void ReadLines(std::string_view text, std::string_view fileName, Take take) {
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Blank lines and remarks count too, so that the number in a message matches the file.
        ++number;
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        // The first equals sign splits the line, so a value may hold more of them: "a = b = c"
        // gives key "a" and value "b = c".
        const std::size_t equals = line.find('=');
        if (equals == line.npos) throw std::runtime_error(fmt::format("{}:{}: expected key = value", fileName, number));
        const std::string key(Trim(line.substr(0, equals)));
        if (!take(key, Trim(line.substr(equals + 1)))) {
            throw std::runtime_error(fmt::format("{}:{}: there is no setting \"{}\"", fileName, number, key));
        }
    }
}

struct State {
    State() {
        ReadLines(kShippedSettings, "settings.ini", [&](const std::string& key, std::string_view value) {
            // Accepts any key, and the later of two equal keys wins.
            values[key] = value;
            return true;
        });
    }

    std::map<std::string, std::string, std::less<>> values;
};

Slot<State> g_settings;

// The reference points into the map and stays good, as entries are not erased while the state
// lives.
std::string& ValueOf(std::string_view key) {
    const auto found = g_settings->values.find(key);
    if (found == g_settings->values.end()) throw std::out_of_range(fmt::format("There is no setting \"{}\"", key));
    return found->second;
}

}  // namespace

std::string Get(std::string_view key) {
    return ValueOf(key);
}

int GetInt(std::string_view key) {
    if (const auto number = ParseNumber<int>(ValueOf(key))) return *number;
    throw std::runtime_error(fmt::format("The setting \"{}\" must be a whole number", key));
}

bool GetBool(std::string_view key) {
    const std::string& value = ValueOf(key);
    if (value == "true" || value == "false") return value == "true";
    throw std::runtime_error(fmt::format("The setting \"{}\" must be true or false", key));
}

void Set(std::string_view key, std::string_view value) {
    ValueOf(key) = value;
}

void Overlay(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw std::runtime_error(fmt::format("Cannot read the settings file {}", file.string()));
    ReadLines(*text, file.string(), [](const std::string& key, std::string_view value) {
        // Checked before Set, which would throw without the file and line that ReadLines adds.
        // Lines above a bad one have taken effect by then.
        if (!g_settings->values.contains(key)) return false;
        Set(key, value);
        return true;
    });
}

}  // namespace tide::Settings
