#pragma once

#include <string>
#include <string_view>

/// The forms of path that the asset system deals in.
namespace tide::AssetPathHelper {

/// The path with "/" for every backslash.
std::string GetRegularPath(std::string_view path);
/// The path under which the manifest lists a location.
std::string CombineAssetPath(std::string_view root, std::string_view location);
/// A file of the baked content.
std::string MakeStreamingLoadPath(std::string_view path);
/// A file in the player's writable folder.
std::string MakePersistentLoadPath(std::string_view path);
std::string GetDirectory(std::string_view path);
/// What follows the last "/": the name of the asset at a location.
std::string GetFileName(std::string_view path);
/// The address by which a web request reads a local file, which here is the path itself.
std::string ConvertToWWWPath(std::string_view path);

}  // namespace tide::AssetPathHelper
