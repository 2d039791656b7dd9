/*
 * Moves one shared cursor through a text, one token a call. `SetOperateString` must come first; it
 * replaces the text and rewinds the cursor, dropping whatever was unread. The typed functions
 * share `NextToken`, so calls with different types and separators consume the same text in turn.
 */
#include "framework/config/string_operate.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/config/string_convert.h"
#include "platform/slot.h"

namespace tide::StringOperate {
namespace {

struct Cursor {
    std::string text;
    std::size_t index = 0;
};

Slot<Cursor> g_cursor;

std::optional<std::string> NextToken(char separator) {
    auto& [text, index] = *g_cursor;
    if (index >= text.size()) return std::nullopt;
    const std::size_t end = std::min(text.find(separator, index), text.size());
    // The cursor has not moved here, so a repeated call throws again.
    if (end == index) throw std::invalid_argument("Invalid operate string : " + text);
    std::string token = text.substr(index, end - index);
    // Steps over the separator. "1;" leaves the index at 2, the text's size, so a single trailing
    // separator ends the text without an empty token.
    index = end + 1;
    return token;
}

template <class T>
bool NextNumber(char separator, T& value) {
    const auto token = NextToken(separator);
    value = token ? StringConvert::StringToValue<T>(*token) : T();
    return token.has_value();
}

}  // namespace

void SetOperateString(std::string text) {
    *g_cursor = {std::move(text)};
}

bool NextInt(char separator, int& value) {
    return NextNumber(separator, value);
}

bool NextLong(char separator, std::int64_t& value) {
    return NextNumber(separator, value);
}

bool NextFloat(char separator, float& value) {
    return NextNumber(separator, value);
}

bool NextDouble(char separator, double& value) {
    return NextNumber(separator, value);
}

bool NextString(char separator, std::string& value) {
    const auto token = NextToken(separator);
    value = token.value_or("");
    return token.has_value();
}

}  // namespace tide::StringOperate
