#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tide {

/// One value for `Format`: a whole number (or an enum, as its number), a float, a double, a bool or a text.
class FormatValue {
public:
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatValue(T value) : m_value(static_cast<std::int64_t>(value)) {}
    FormatValue(bool value) : m_value(std::string(value ? "True" : "False")) {}
    FormatValue(float value) : m_value(value) {}
    FormatValue(double value) : m_value(value) {}
    FormatValue(std::string value) : m_value(std::move(value)) {}
    FormatValue(std::string_view value) : m_value(std::string(value)) {}
    FormatValue(const char* value) : m_value(std::string(value)) {}

    std::string ToText(std::string_view form) const;

private:
    std::variant<std::int64_t, float, double, std::string> m_value;
};

/// The text of a value, the same in every locale. Halves round away from zero.
///
///     (none)    a float has up to 7 significant digits, a double 15: "0.3", "12", "1E+07"
///     0 00 0.0  at least so many digits; "0.##" has up to two decimals
///     D2        a whole number of at least 2 digits
///     F1        exactly 1 decimal
///     N0        like F, with commas between the thousands
///     P1        times 100, like N, with "%": "12.5%"
inline std::string ToText(const FormatValue& value, std::string_view form = {}) {
    return value.ToText(form);
}

/// Fills in "{0}" and "{1:00}" (see `ToText` for the forms); "{{" and "}}" stand for braces. Throws when the pattern
/// is malformed or asks for a value that is not given.
std::string FormatList(std::string_view pattern, std::span<const FormatValue> values);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatValue, sizeof...(Args)>{FormatValue(args)...});
}

}  // namespace tide
