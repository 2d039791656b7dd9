#pragma once

#include <string_view>
#include <vector>

#include "data/config/reward.h"
#include "data/save/data_base.h"

namespace tide {

class IEventMessage;
struct CfgArchivesTable;
struct CfgCollectlevelTable;

/// The saved collection book. It notes the goods group of every find in a level; the first find of a group is worth
/// points, which the player takes in the book, and points raise the book's level.
class DataCollection final : public DataBase {
public:
    struct CollectionEvent {
        /// Points were taken.
        struct CollectEvent {};
        /// One reward of a completed level has just been granted.
        struct ShowRewardAni {
            Reward RewardInfo;
        };
    };

    using Entries = std::vector<const CfgArchivesTable*>;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_COLLECTION"; }
    void OnCreate() override;

    void OnHandleEvent(const IEventMessage& msg);
    /// `itemID` is a group. Without `archive`, the group's entry is looked up.
    void AddNewCollection(int itemID, const CfgArchivesTable* archive = nullptr);
    void AddShowedCollection(const std::vector<int>& itemIDs);
    /// Takes the points that wait, and grants the rewards of every level that they complete.
    void CollectEp();

    // Entries, in the order collected.

    Entries GetCollectionItems() const;
    Entries GetCollectionItemsWithoutEp() const;
    Entries GetShowedCollection() const;
    Entries GetNoShowedCollection() const;
    /// All of a chapter's entries, in table order.
    Entries GetCollectionInChapter(int targetChapter) const;

    int GetCollectionEp() const { return currentCollectionEP; }
    /// These two log an error for a level without a row, and give null and 0.
    const CfgCollectlevelTable* GetCollectionLevel() const;
    int GetLevelMaxEp(int level) const;

    void Debug_AddRandomNewCollection(int num);
    void Clear();

    int collectionLevel = 1;
    /// Points within that level.
    int currentCollectionEP = 0;
    /// The collected groups; those of them that the book has displayed; and those whose points wait.
    std::vector<int> collectionItems;
    std::vector<int> showedCollectionItems;
    std::vector<int> collectionItemsWithoutEp;

private:
    void Members(SavedMembers& saved) override;
    void NoteFind(int groupId);
    void RaiseLevel();
};

}  // namespace tide
