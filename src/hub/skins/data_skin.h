#pragma once

#include <string_view>
#include <vector>

#include "data/save/data_base.h"
#include "platform/ordered_map.h"

namespace tide {

/// The saved skins of the home ("city") and of the pincer: which are owned, which are worn, and when the limited ones
/// expire. Expiry is checked at the start and at each daily refresh.
class DataSkin final : public DataBase {
public:
    static constexpr int DefaultCityId = 101;
    static constexpr int DefaultPincerId = 201;
    /// The values of a decoration's `DecType`.
    static constexpr int kCityType = 0;
    static constexpr int kPincerType = 1;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_Skin"; }
    void OnCreate() override;

    /// A limited skin lasts from the weekend event's end, so it is not granted until that date has loaded.
    void RewardSkin(int skinId, std::string_view reason = {}, std::string_view subReason = {},
                    std::string_view subReason2 = {});
    void ChangeSkinId(int skinId);
    void ClearNewFlag();

    bool HasOwnSkin(int skinId, bool isCity) const;
    bool HasEquipSkin(int skinId, bool isCity) const;
    /// The stamp of a limited skin's expiry, or -1.
    int GetSkinOutTime(int skinId) const { return LimitSkinInfos.GetOr(skinId, -1); }
    /// What the window lists: all permanent skins, then the owned limited ones, newest first.
    const std::vector<int>& GetAllCitySkinIds() const { return showCityIds; }
    const std::vector<int>& GetAllPincerSkinIds() const { return showPincerIds; }

    /// In the order obtained.
    std::vector<int> OwnCityIds;
    std::vector<int> OwnPincerIds;
    int CurrentUseCityId = DefaultCityId;
    int CurrentUsePincerId = DefaultPincerId;
    /// A skin was granted since the window was last opened.
    bool FlagNew = false;
    OrderedMap<int, int> LimitSkinInfos;

private:
    void Members(SavedMembers& saved) override;

    void EnsureDefault(std::vector<int>& owned, int& equipped, int defaultId);
    void RemoveExpiredSkins();
    void RebuildShownLists();
    void UnequipUnlessShown(const std::vector<int>& shown, int& equipped, int defaultId);

    std::vector<int> showCityIds;
    std::vector<int> showPincerIds;
};

}  // namespace tide
