#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "platform/format.h"
#include "platform/parse.h"

/// Conversions from text to values. What cannot be converted throws `std::invalid_argument`.
namespace tide::StringConvert {

/// Turns the escapes \n, \r and \t into the characters they stand for.
std::string ReplaceSpecialChar(std::string_view text);

inline std::string StringToString(std::string_view text) {
    return std::string(text);
}

/// "true" or "false", in any case.
bool StringToBool(std::string_view text);

template <class T>
T StringToValue(std::string_view text) {
    if (const auto value = ParseNumber<T>(text)) return *value;
    throw std::invalid_argument(Format("\"{0}\" is not a number of the wanted type", text));
}

/// The pieces between separators, without the empty ones.
std::vector<std::string> StringToStringList(std::string_view text, char separator);

template <class T>
std::vector<T> StringToValueList(std::string_view text, char separator) {
    std::vector<T> values;
    for (const std::string& piece : StringToStringList(text, separator)) values.push_back(StringToValue<T>(piece));
    return values;
}

/// The first three numbers of the list.
Vec3 StringToVector3(std::string_view text, char separator);

/// Every number that stands in braces, such as {12.5}.
std::vector<float> StringToParams(std::string_view text);

/// The members of an enumeration by name, which the language does not keep for us.
template <class Enum>
struct EnumMembers {
    struct Member {
        std::string_view name;
        Enum value;
    };

    std::string_view enumeration;
    std::vector<Member> members;
};

template <class Enum>
Enum IndexToEnum(int index, const EnumMembers<Enum>& names) {
    for (const auto& member : names.members) {
        if (static_cast<int>(member.value) == index) return member.value;
    }
    throw std::invalid_argument(Format("Enum {0} is not defined index {1}", names.enumeration, index));
}

template <class Enum>
Enum NameToEnum(std::string_view name, const EnumMembers<Enum>& names) {
    for (const auto& member : names.members) {
        if (member.name == name) return member.value;
    }
    throw std::invalid_argument(Format("Enum {0} is not defined name {1}", names.enumeration, name));
}

}  // namespace tide::StringConvert
