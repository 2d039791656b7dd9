#pragma once

#include <string_view>
#include <vector>

#include "data/save/data_base.h"

namespace tide {

/// The saved exhibits that the player has found. Each unlocks its stand in the museum.
class DataExhibits final : public DataBase {
public:
    std::string_view GetStorageKey() const override { return "STORAGE_DATA_Exhibits"; }

    void AddNewExhibits(int objectId);
    bool HaveGetExhibits(int objectId) const;
    /// The newest exhibit, which is then no longer new. Only while `isNewAdd`.
    int GetNewExhibitsID();

    /// Object ids, in the order found.
    std::vector<int> exhibits;
    /// Not saved: the home has yet to present the newest.
    bool isNewAdd = false;

private:
    void Members(SavedMembers& saved) override { saved("exhibits", exhibits); }
};

}  // namespace tide
