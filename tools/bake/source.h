#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/mistake.h"

namespace tide {

/// One line of a recipe file.
struct SourceLine {
    std::string_view text;
    Place place;
};

/// One file of the content folder, or one that a recipe has generated.
struct Source {
    /// From the content folder: "hub/sign_in/UIPanel/UISignReward.xml".
    std::string path;
    /// The path from the first folder that starts with a capital, without extension: "UIPanel/UISignReward".
    std::string location;
    /// With its dot: ".xml".
    std::string extension;
    std::string bytes;

    /// Derives the location and the extension from the path. The location is empty if no folder has a capital.
    static Source From(std::string path, std::string bytes);

    Place At(int line = 0) const { return {path, line}; }
    /// The trimmed lines, without blank ones and those that start with "#".
    std::vector<SourceLine> Lines() const;
    /// The location of `name` in this file's folder, for files that list several assets.
    std::string Beside(std::string_view name) const;
};

/// "UIPanel" for "UIPanel/UIMain".
std::string_view FolderOf(std::string_view location);
/// "UIMain" for "UIPanel/UIMain".
std::string_view NameOf(std::string_view location);

}  // namespace tide
