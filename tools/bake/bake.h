#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tide {

struct BakeFolders {
    std::filesystem::path source;
    std::filesystem::path out;
    /// Finished conversions, by the digest of their inputs. Any number of bakers may share it, and it may be deleted.
    std::filesystem::path cache;
};

struct BakeResult {
    /// Neither the sources nor the baker had changed, so nothing was done.
    bool wasCurrent = false;
    std::size_t assetCount = 0;
    /// Each as "file:line: cause". If the content has any, the output is left as it was.
    std::vector<std::string> mistakes;
};

/// Turns the source folder into bundles and their manifest. Throws if a folder cannot be used.
BakeResult BakeContent(const BakeFolders& folders);

}  // namespace tide
