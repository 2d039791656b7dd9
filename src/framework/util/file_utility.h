#pragma once

#include <string>
#include <string_view>

namespace tide::FileUtility {

/// Replaces the file, making its folder if need be. Throws when that fails.
void CreateFile(const std::string& path, std::string_view bytes);

}  // namespace tide::FileUtility
