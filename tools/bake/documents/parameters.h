#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tide {

/// The named values that `${...}` stands for inside a part, a repeat or a picture's variant. An unknown name or a
/// malformed sum throws `std::invalid_argument`.
class Parameters {
public:
    void Set(std::string name, std::string value);

    /// The text with each `${name}` replaced by its value and each `${sum}`, such as `${i * 120 + 40}`, by its result.
    std::string Fill(std::string_view text) const;

    /// "name" holds unless the value is empty, "false" or "0"; "name=a|b" holds if it is one of those.
    bool Holds(std::string_view condition) const;

    const std::string& Value(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace tide
