/*
 * Puts a check before `tide::FormatList` so that an empty pattern throws; the variadic form packs
 * its arguments into an array and passes through the same check.
 */
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/format.h"

/// The framework's way to `Format`, which refuses an empty pattern.
namespace tide::StringFormat {

inline std::string FormatList(std::string_view pattern, std::span<const FormatValue> values) {
    if (pattern.empty()) throw std::invalid_argument("The format is empty");
    return tide::FormatList(pattern, values);
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const FormatValue values[] = {FormatValue(args)...};
    // The qualifier selects the checking function above.
    return StringFormat::FormatList(pattern, values);
}

}  // namespace tide::StringFormat
