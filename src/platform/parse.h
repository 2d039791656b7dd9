#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace tide {

/// The text without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included: "a;;" gives "a", "" and "".
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs of characters between ASCII white space.
std::vector<std::string_view> SplitWords(std::string_view text);

/// Reads the whole text as one finite number, in any locale. White space around it and a leading "+" are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

/// The numbers between blanks; throws when a word is not one.
std::vector<float> ParseFloats(std::string_view text);

}  // namespace tide
