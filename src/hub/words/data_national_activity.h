#pragma once

#include <vector>

#include "data/save/data_base.h"
#include "hub/event_entry_stamp.h"
#include "platform/ordered_map.h"

namespace tide {

struct CfgActivityTable;

namespace NationalEvent {

/// The day's entries may have changed.
struct Refresh {};

}  // namespace NationalEvent

/// The saved board of the word-collecting event: lines of words to find in its levels, and the day's entries.
class DataNationalActivity final : public DataBase, public EventEntryStamp {
public:
    /// One word of a line, and whether it has been found.
    struct intAndBool {
        int id = 0;
        bool isOpen = false;

        void Members(SavedMembers& saved);
    };

    static constexpr int kIncomplete = 0;
    static constexpr int kComplete = 1;
    static constexpr int kClaimed = 2;

    static const CfgActivityTable& Row();

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_NationalActivity"; }
    void OnCreate() override;

    void InitTimes();
    void refreshLastBuyTime();
    /// The event's levels in turn.
    int GetLevelId();
    /// An index past either end gives the level at the other.
    static int GetCurrentLevelId(int index);
    /// At the end of a level: if it is one of the event's, notes the words on its finds and uses an entry.
    void getCurrentCatchedText(const std::vector<int>& objects);

    /// Marks the word found, in every line.
    void catchText(int textID);
    int getLineState(int lineId) const { return collectedState.GetOr(lineId); }
    void setLineState(int lineId, int state);
    bool isLineFinished(int lineId) const;
    bool isFinished() const;
    /// Every line has been claimed.
    bool isActivityFinished() const;
    /// For developers: finds every word, or empties the board.
    void catchTextGMTest(bool state);

    /// Entries left today: free, and for a video.
    std::vector<int> remainActivityTimes;
    /// By line, in the order of the board.
    OrderedMap<int, std::vector<intAndBool>> collectedText;
    OrderedMap<int, int> collectedState;
    /// Whether a line has been shown as claimable.
    OrderedMap<int, bool> collectedPoint;
    bool collectedFinal = false;
    int playerClickIndex = 0;
    int isFirstJoinNationalActivity = 0;
    int version = 0;
    /// Words that have been found but not yet shown on the board.
    std::vector<int> currentCatchedTextID;

private:
    void Members(SavedMembers& saved) override;
    void BuildBoard();
};

}  // namespace tide
