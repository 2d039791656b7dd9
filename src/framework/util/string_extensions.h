#pragma once

#include <string>
#include <string_view>

namespace tide {

/// The text without its first character, however many bytes that takes. Empty text stays empty.
std::string RemoveFirstChar(std::string_view text);
std::string RemoveLastChar(std::string_view text);

/// The text before its last ".", or all of it when it has none.
std::string RemoveExtension(std::string_view text);

}  // namespace tide
