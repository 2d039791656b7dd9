/*
 * Keeps the player's finds as lists of group ids and turns them into points and levels. Battle
 * events lead through NoteFind to AddNewCollection, which enters a new group both as collected and
 * as waiting for its points. CollectEp later empties the waiting list into the points, and
 * RaiseLevel spends them on levels and grants rewards. The displayed and the waiting groups are
 * both subsets of the collected ones, and the getters turn ids into table rows on request.
 */
#include "hall/collection/data_collection.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/object_tables.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "framework/util/game_log.h"
#include "level/battle_event.h"
#include "platform/lists.h"
#include "platform/random.h"

namespace tide {
namespace {

const CfgArchivesTable* FindEntry(int groupId) {
    return CfgArchives::First(&CfgArchivesTable::ObjectGroup, groupId);
}

// Keeps the order of the ids. A group without a table row is dropped, so the result can be shorter
// than the list it came from.
DataCollection::Entries EntriesOf(const std::vector<int>& groupIds) {
    DataCollection::Entries entries;
    for (const int groupId : groupIds) {
        if (const CfgArchivesTable* entry = FindEntry(groupId)) entries.push_back(entry);
    }
    return entries;
}

const CfgCollectlevelTable* FindLevel(int level) {
    return CfgCollectlevel::First(&CfgCollectlevelTable::CollectLevel, level);
}

int TopLevel() {
    int top = 0;
    for (const CfgCollectlevelTable& row : CfgCollectlevel::Rows()) top = std::max(top, row.CollectLevel);
    return top;
}

// A reward slot with an ItemId of 0 or less counts as empty. The reward is claimed before the
// message goes out, so listeners only have to show it.
void GrantRewards(const CfgCollectlevelTable& level) {
    for (const Reward& reward : {level.Reward1, level.Reward2}) {
        if (reward.ItemId <= 0) continue;
        RewardManager::Instance()->ClaimReward(reward, "收藏等级升级获得");
        SendMessage(DataCollection::CollectionEvent::ShowRewardAni{.RewardInfo = reward});
    }
}

}  // namespace

TIDE_RECORD(DataCollection, 6);

void DataCollection::Members(SavedMembers& saved) {
    saved("collectionLevel", collectionLevel);
    saved("currentCollectionEP", currentCollectionEP);
    saved("collectionItems", collectionItems);
    saved("showedCollectionItems", showedCollectionItems);
    saved("collectionItemsWithoutEp", collectionItemsWithoutEp);
}

void DataCollection::OnCreate() {
    Events().AddListener<BattleEvent::Action2BattlePickupOver>(this, &DataCollection::OnHandleEvent);
    Events().AddListener<BattleEvent::Action2BattleClickFallItem>(this, &DataCollection::OnHandleEvent);
}

// A finished pickup counts unless the battle was lost, while a clicked fall item counts regardless
// of any result.
void DataCollection::OnHandleEvent(const IEventMessage& msg) {
    if (msg.Is<BattleEvent::Action2BattlePickupOver>()) {
        const auto& pickup = msg.As<BattleEvent::Action2BattlePickupOver>();
        if (pickup.BattleResult != BattleResult::Failed) NoteFind(pickup.groupID);
    } else if (msg.Is<BattleEvent::Action2BattleClickFallItem>()) {
        NoteFind(msg.As<BattleEvent::Action2BattleClickFallItem>().GroupID);
    }
}

void DataCollection::NoteFind(int groupId) {
    GameLog::Log(fmt::format("收集::{}", groupId));
    if (const CfgArchivesTable* entry = FindEntry(groupId)) AddNewCollection(groupId, entry);
}

// What gets stored is the group of the entry; when the caller passes an entry, itemID serves only
// the log. AddOnce guards both lists: a group already owned is not queued for points a second
// time.
void DataCollection::AddNewCollection(int itemID, const CfgArchivesTable* archive) {
    if (!archive) archive = FindEntry(itemID);
    if (!archive) {
        GameLog::Warning(fmt::format("添加收集物品Id错误::{}", itemID));
    } else if (AddOnce(collectionItems, archive->ObjectGroup)) {
        collectionItemsWithoutEp.push_back(archive->ObjectGroup);
        SetDirty();
    } else {
        GameLog::Warning(fmt::format("添加已拥有的收集品::{}", itemID));
    }
}

// Groups that were not collected are refused, which keeps the displayed list a subset of the
// collected one. The record is marked dirty only if something was added.
void DataCollection::AddShowedCollection(const std::vector<int>& itemIDs) {
    for (const int groupId : itemIDs) {
        if (!Contains(collectionItems, groupId)) {
            GameLog::Error(fmt::format("添加收集物品已展示ID错误::{}", groupId));
        } else if (AddOnce(showedCollectionItems, groupId)) {
            SetDirty();
        }
    }
}

void DataCollection::CollectEp() {
    if (collectionItemsWithoutEp.empty()) {
        GameLog::Warning("没有可以获得经验的收集品");
        return;
    }
    // Checked before any points are added: without a row for the level, the finds stay in the
    // waiting list.
    if (!FindLevel(collectionLevel)) {
        GameLog::Error(fmt::format("找不到当前等级的表数据::{}", collectionLevel));
        return;
    }
    for (const int groupId : collectionItemsWithoutEp) {
        if (const CfgObjectTable* object = CfgObject::First(&CfgObjectTable::Group, groupId))
            currentCollectionEP += object->CollectPoint;
    }
    RaiseLevel();
    // Cleared before CollectEvent is sent, because a listener that asks for waiting finds must see
    // none. The ShowRewardAni messages go out earlier, from within RaiseLevel, while the list is
    // still full.
    collectionItemsWithoutEp.clear();
    SendMessage(CollectionEvent::CollectEvent{});
    SetDirty();
}

// Spends points level by level and carries the rest over. If levels 1 and 2 need 100 and 150, then
// 270 points at level 1 leave 170 at level 2 and 20 at level 3. At the top level the points are
// capped at LevelExp and no reward is granted, so later finds cannot claim that row again and
// again.
void DataCollection::RaiseLevel() {
    while (const CfgCollectlevelTable* level = FindLevel(collectionLevel)) {
        if (currentCollectionEP < level->LevelExp) return;
        if (collectionLevel >= TopLevel()) {
            currentCollectionEP = level->LevelExp;
            return;
        }
        GrantRewards(*level);
        currentCollectionEP -= level->LevelExp;
        ++collectionLevel;
    }
}

DataCollection::Entries DataCollection::GetCollectionItems() const {
    return EntriesOf(collectionItems);
}

DataCollection::Entries DataCollection::GetCollectionItemsWithoutEp() const {
    return EntriesOf(collectionItemsWithoutEp);
}

// Filters the collected entries instead of resolving the displayed ids, so the result follows the
// order of collecting, not of display.
DataCollection::Entries DataCollection::GetShowedCollection() const {
    Entries entries = GetCollectionItems();
    std::erase_if(entries, [this](const auto* entry) { return !Contains(showedCollectionItems, entry->ObjectGroup); });
    return entries;
}

DataCollection::Entries DataCollection::GetNoShowedCollection() const {
    Entries entries = GetCollectionItems();
    std::erase_if(entries, [this](const auto* entry) { return Contains(showedCollectionItems, entry->ObjectGroup); });
    return entries;
}

DataCollection::Entries DataCollection::GetCollectionInChapter(int targetChapter) const {
    return CfgArchives::Where(&CfgArchivesTable::ObjectChapter, targetChapter);
}

const CfgCollectlevelTable* DataCollection::GetCollectionLevel() const {
    const CfgCollectlevelTable* row = FindLevel(collectionLevel);
    if (!row) GameLog::Error(fmt::format("等级错误或表错误::{}", collectionLevel));
    return row;
}

int DataCollection::GetLevelMaxEp(int level) const {
    const CfgCollectlevelTable* row = FindLevel(level);
    if (!row) GameLog::Error(fmt::format("当前等级错误或表错误::{}", level));
    return row ? row->LevelExp : 0;
}

// Shuffles the groups and tries the first num of them. Groups already owned use up a try, so fewer
// than num may be new; a num beyond the table stops at its end.
void DataCollection::Debug_AddRandomNewCollection(int num) {
    std::vector<int> groupIds;
    for (const CfgArchivesTable& entry : CfgArchives::Rows()) groupIds.push_back(entry.ObjectGroup);
    Random::Stream().Shuffle(groupIds);
    for (int i = 0; i < num && i < std::ssize(groupIds); ++i) AddNewCollection(groupIds[i]);
}

void DataCollection::Clear() {
    collectionLevel = 1;
    currentCollectionEP = 0;
    collectionItems.clear();
    showedCollectionItems.clear();
    collectionItemsWithoutEp.clear();
    SetDirty();
}

}  // namespace tide
