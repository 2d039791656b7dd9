#pragma once

#include <string_view>
#include <vector>

#include "data/save/data_base.h"
#include "platform/ordered_map.h"

namespace tide {

/// The saved progress through the chapters. The frontier is the highest level open to play. After a chapter's last
/// level it stays there, with `NeedUnlockNextChapter` set, until `UnlockChapter` moves it on.
class DataLevel final : public DataBase {
public:
    static constexpr int kFirstLevelId = 1001;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_LEVEL"; }

    /// The frontier level has been packed with its tasks done.
    void IncreaseLevel();
    /// Does nothing unless this is the chapter that waits to be unlocked.
    void UnlockChapter(int chapterId);
    void ReportLevelUnlock(int levelId) const;
    /// Whether the next chapter waits and the player's level is high enough for it.
    static bool ShowUnlockCost();

    /// Notes that a level's finds were packed. Which ones is not kept.
    void ScanLevel(int levelId, const std::vector<int>& objIds = {});
    void AddLevelPassTimes(int level);
    int GetLevelPassTimes(int level) const { return PassLevelTimes.GetOr(level); }

    int ChapterId = 1;
    int LevelId = kFirstLevelId;
    bool NeedUnlockNextChapter = false;
    /// One entry for each time that a level was packed.
    std::vector<int> ScanLevelIds;
    OrderedMap<int, int> PassLevelTimes;

private:
    void Members(SavedMembers& saved) override;
    void OnFresh() override { ReportLevelUnlock(LevelId); }
};

}  // namespace tide
