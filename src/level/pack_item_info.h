#pragma once

namespace tide {

/// One find of a level.
struct PackItemInfo {
    int ObjectId = 0;
    int ObjectNum = 0;

    bool operator==(const PackItemInfo&) const = default;
};

}  // namespace tide
