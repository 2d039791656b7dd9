/*
 * Builds the word board from the config and tracks it through three stages. A level's end queues
 * the found words in `currentCatchedTextID`, the window later marks them with `catchText`, and a
 * full line then moves from incomplete to complete to claimed through `setLineState`. Daily
 * entries are handled beside this: they are refilled on a new day and used up at a level's end.
 */
#include "hub/words/data_national_activity.h"

#include <algorithm>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "platform/lists.h"

namespace tide {

TIDE_RECORD(DataNationalActivity, 10);

void DataNationalActivity::intAndBool::Members(SavedMembers& saved) {
    saved("id", id);
    saved("isOpen", isOpen);
}

const CfgActivityTable& DataNationalActivity::Row() {
    return CfgActivity::Get(2);
}

void DataNationalActivity::OnCreate() {
    // One missing part rebuilds the whole board, because the three maps share their line ids and
    // must agree. A negative version forces a rebuild too.
    if (version < 0 || collectedText.empty() || collectedState.empty() || collectedPoint.empty()) BuildBoard();
    if (remainActivityTimes.empty()) {
        remainActivityTimes = Row().ActivityNum;
        SetDirty();
    }
    InitTimes();
    Events().AddListener<PlayerEvent::NewDay>(this, &DataNationalActivity::InitTimes);
}

void DataNationalActivity::InitTimes() {
    if (IsFromEarlierDay()) {
        // The numbers here are entries left, so a new day copies the full allowance from the row.
        remainActivityTimes = Row().ActivityNum;
        SetDirty();
    }
    SendMessage(NationalEvent::Refresh{});
}

void DataNationalActivity::refreshLastBuyTime() {
    StampEntry();
    SetDirty();
}

int DataNationalActivity::GetLevelId() {
    const int levelId = GetCurrentLevelId(playerClickIndex);
    // The turn moves on as soon as a level is handed out. With three levels, index 2 gives the
    // third one and is then set to 0.
    playerClickIndex = playerClickIndex >= std::ssize(Row().ActivityPara) - 1 ? 0 : playerClickIndex + 1;
    SetDirty();
    return levelId;
}

int DataNationalActivity::GetCurrentLevelId(int index) {
    const std::vector<int>& levels = Row().ActivityPara;
    // With three levels, 3 gives the first and -1 the last. An empty list has no valid index, and
    // `at` throws.
    return levels.at(index >= std::ssize(levels) ? 0 : index < 0 ? levels.size() - 1 : index);
}

void DataNationalActivity::getCurrentCatchedText(const std::vector<int>& objects) {
    const CfgLevelTable* level = GetData<DataRuntime>()->CurrLevelTable;
    if (!level || !Contains(Row().ActivityPara, level->Id)) return;
    for (const int objectId : objects) {
        // A word of 0 means that the object carries none. Words are only queued here and not
        // marked, so that the board can still show them turning over.
        if (const int word = CfgObject::Get(objectId).Word) currentCatchedTextID.push_back(word);
    }
    UseOneEntry(remainActivityTimes);
    refreshLastBuyTime();
    SendMessage(NationalEvent::Refresh{});
}

void DataNationalActivity::catchText(int textID) {
    for (auto& [lineId, words] : collectedText) {
        // The flag is only ever raised: other words keep their state, and finding a word again
        // changes nothing.
        for (intAndBool& word : words) word.isOpen |= word.id == textID;
    }
    SetDirty();
}

void DataNationalActivity::setLineState(int lineId, int state) {
    collectedState[lineId] = state;
    SetDirty();
}

bool DataNationalActivity::isLineFinished(int lineId) const {
    // A line without words would count as finished, as `all_of` holds for an empty list.
    return std::ranges::all_of(collectedText.at(lineId), &intAndBool::isOpen);
}

bool DataNationalActivity::isFinished() const {
    return std::ranges::all_of(collectedText, [this](const auto& line) { return isLineFinished(line.first); });
}

bool DataNationalActivity::isActivityFinished() const {
    return std::ranges::all_of(collectedState, [](const auto& line) { return line.second == kClaimed; });
}

void DataNationalActivity::catchTextGMTest(bool state) {
    for (auto& [lineId, words] : collectedText) {
        for (intAndBool& word : words) word.isOpen = state;
        // Finding every word leaves the line states alone; the window completes the lines at its
        // next refresh. Emptying the board has to reset the states as well.
        if (state) continue;
        collectedState[lineId] = kIncomplete;
        collectedPoint[lineId] = collectedFinal = false;
    }
    SetDirty();
}

void DataNationalActivity::Members(SavedMembers& saved) {
    saved("remainActivityTimes", remainActivityTimes);
    saved("collectedText", collectedText);
    saved("collectedState", collectedState);
    saved("collectedPoint", collectedPoint);
    saved("collectedFinal", collectedFinal);
    StampMembers(saved);
    saved("playerClickIndex", playerClickIndex);
    saved("isFirstJoinNationalActivity", isFirstJoinNationalActivity);
    saved("version", version);
    saved("currentCatchedTextID", currentCatchedTextID);
}

void DataNationalActivity::BuildBoard() {
    // Lifts a negative version to 0, or `OnCreate` would rebuild the board and lose its progress
    // at each load.
    version = std::max(version, 0);
    collectedText.clear();
    collectedState.clear();
    collectedPoint.clear();
    std::vector<int> lines = Row().Target;
    // The lines are inserted by their `Order`, which sets their order on the board; equal ones
    // keep the order of the row.
    std::ranges::stable_sort(lines, {}, [](int lineId) { return CfgTexttask::Get(lineId).Order; });
    for (const int lineId : lines) {
        for (const int word : CfgTexttask::Get(lineId).Entry) collectedText[lineId].push_back({word, false});
        collectedState[lineId] = kIncomplete;
        collectedPoint[lineId] = false;
    }
    SetDirty();
}

}  // namespace tide
