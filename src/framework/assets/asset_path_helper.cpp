/*
 * Builds and splits paths purely as text, without looking at whether the files exist.
 */
#include "framework/assets/asset_path_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/files.h"

namespace tide::AssetPathHelper {

std::string GetRegularPath(std::string_view path) {
    std::string regular(path);
    std::ranges::replace(regular, '\\', '/');
    return regular;
}

std::string CombineAssetPath(std::string_view root, std::string_view location) {
    // Root "a/b" and location "c" give "a/b/c"; an empty root is left out, or the result would
    // start with a slash.
    return root.empty() ? std::string(location) : fmt::format("{}/{}", root, location);
}

std::string MakeStreamingLoadPath(std::string_view path) {
    return fmt::format("{}/{}", Files::ContentFolder().string(), path);
}

std::string MakePersistentLoadPath(std::string_view path) {
    return fmt::format("{}/Sandbox/{}", Files::SaveFolder().string(), path);
}

// Backslashes count as separators here, so "a\b\c" gives "a/b"; a bare name gives an empty string.
std::string GetDirectory(std::string_view path) {
    const std::string regular = GetRegularPath(path);
    const std::size_t slash = regular.rfind('/');
    return slash == std::string::npos ? std::string() : regular.substr(0, slash);
}

// Splits at "/" alone: "a/b/c" and "c" both give "c", while "a/b/" gives an empty name.
std::string GetFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ConvertToWWWPath(std::string_view path) {
    return std::string(path);
}

}  // namespace tide::AssetPathHelper
