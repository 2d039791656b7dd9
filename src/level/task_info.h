#pragma once

#include <string>
#include <vector>

namespace tide {

/// One task of a level: so many finds out of these objects.
struct TaskInfo {
    std::vector<int> ObjectIds;
    std::string name;
    int targetNum = 0;
    /// Found so far.
    int rewardNum = 0;
    std::string tip;

    bool IsDone() const { return rewardNum >= targetNum; }
    std::string ToString() const { return name + " x " + std::to_string(targetNum - rewardNum); }
};

}  // namespace tide
