/*
 * Keeps the saved record of owned and worn skins together with two unsaved lists of what the skin
 * window offers. Grants and expiry change the owned ids and then rebuild both lists, and the
 * rebuild also takes off a worn skin that is no longer listed. The defaults must be owned before
 * the first rebuild, since they are what a removed skin falls back to. Changes to saved members
 * are followed by SetDirty.
 */
#include "hub/skins/data_skin.h"

#include "data/config/event_tables.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "platform/lists.h"
#include "publisher/remote/remote_config_manager.h"

namespace tide {
namespace {

// Takes the permanent skins of one type in table order, owned or not, and then the owned ids that
// are not listed yet.
std::vector<int> ListSkins(int type, const std::vector<int>& owned) {
    std::vector<int> shown;
    for (const CfgDecorationTable& skin : CfgDecoration::Rows()) {
        if (skin.IsLimited != 1 && skin.DecType == type) shown.push_back(skin.Id);
    }
    // Walking backwards puts the latest grant first: with 101 permanent and 101, 305, 307 owned,
    // the list ends in 307, 305, and 101 is not repeated.
    for (auto id = owned.rbegin(); id != owned.rend(); ++id) AddOnce(shown, *id);
    return shown;
}

}  // namespace

TIDE_RECORD(DataSkin, 11);

// The shown lists are left out because OnCreate derives them again from the owned ids.
void DataSkin::Members(SavedMembers& saved) {
    saved("OwnCityIds", OwnCityIds);
    saved("OwnPincerIds", OwnPincerIds);
    saved("CurrentUseCityId", CurrentUseCityId);
    saved("CurrentUsePincerId", CurrentUsePincerId);
    saved("FlagNew", FlagNew);
    saved("LimitSkinInfos", LimitSkinInfos);
}

void DataSkin::OnCreate() {
    EnsureDefault(OwnCityIds, CurrentUseCityId, DefaultCityId);
    EnsureDefault(OwnPincerIds, CurrentUsePincerId, DefaultPincerId);
    RemoveExpiredSkins();
    Events().AddListener<PlayerEvent::NewDay>(this, &DataSkin::RemoveExpiredSkins);
}

// The three texts are ignored. An unknown id changes nothing.
void DataSkin::RewardSkin(int skinId, std::string_view, std::string_view, std::string_view) {
    const CfgDecorationTable* skin = CfgDecoration::Find(skinId);
    if (!skin) return;
    if (skin->IsLimited == 1 && skin->UseTime > 0) {
        const DateTime eventEnd = RemoteConfigManager::Instance()->universalEndDateTime;
        // Without the event's end no expiry can be computed, so the grant stops before anything is
        // changed.
        if (eventEnd == DateTime::Min()) return;
        // The skin lasts through the last second of the UseTime-th day after the event's end day.
        // An end at any hour of 10 March and a UseTime of 7 give 17 March, 23:59:59.
        const DateTime lastSecond = eventEnd.Date().AddDays(skin->UseTime + 1).AddSeconds(-1);
        LimitSkinInfos[skinId] = TimeUtil::GetUnixTimeSeconds(lastSecond);
    }
    // A repeated grant keeps the single entry and its place in the list, while a limited skin's
    // stamp above is overwritten.
    if (skin->DecType == kPincerType) AddOnce(OwnPincerIds, skinId);
    if (skin->DecType == kCityType) AddOnce(OwnCityIds, skinId);
    FlagNew = true;
    SendMessage(PlayerEvent::SkinReward{});
    SetDirty();
    RebuildShownLists();
}

// Does not check ownership; UISkinItemCell::Click lets only owned skins through.
void DataSkin::ChangeSkinId(int skinId) {
    const CfgDecorationTable* skin = CfgDecoration::Find(skinId);
    if (!skin) return;
    if (skin->DecType == kPincerType) CurrentUsePincerId = skinId;
    if (skin->DecType == kCityType) CurrentUseCityId = skinId;
    SetDirty();
}

void DataSkin::ClearNewFlag() {
    FlagNew = false;
    // The same message announces both the setting and the clearing of the flag, so a listener has
    // to read FlagNew.
    SendMessage(PlayerEvent::SkinReward{});
    SetDirty();
}

bool DataSkin::HasOwnSkin(int skinId, bool isCity) const {
    return Contains(isCity ? OwnCityIds : OwnPincerIds, skinId);
}

bool DataSkin::HasEquipSkin(int skinId, bool isCity) const {
    return skinId == (isCity ? CurrentUseCityId : CurrentUsePincerId);
}

// Marks the record dirty only if the default was missing or nothing was equipped, so a complete
// save is left alone.
void DataSkin::EnsureDefault(std::vector<int>& owned, int& equipped, int defaultId) {
    if (AddOnce(owned, defaultId)) SetDirty();
    if (equipped > 0) return;
    equipped = defaultId;
    SetDirty();
}

void DataSkin::RemoveExpiredSkins() {
    const DateTime serverNow = GetData<DataRuntime>()->GetServerTimeNow();
    // Until the server's time is known, the device's clock decides.
    const int now = TimeUtil::GetUnixTimeSeconds(serverNow == DateTime::Min() ? DateTime::Now() : serverNow);
    for (const int skinId : LimitSkinInfos.Keys()) {
        // The stamp itself already counts as expired: a skin stamped 1000 stays at 999 and goes at
        // 1000.
        if (now < LimitSkinInfos.at(skinId)) continue;
        if (std::erase(OwnCityIds, skinId) + std::erase(OwnPincerIds, skinId) == 0) continue;
        LimitSkinInfos.erase(skinId);
        SetDirty();
    }
    RebuildShownLists();
}

void DataSkin::RebuildShownLists() {
    showCityIds = ListSkins(kCityType, OwnCityIds);
    showPincerIds = ListSkins(kPincerType, OwnPincerIds);
    UnequipUnlessShown(showCityIds, CurrentUseCityId, DefaultCityId);
    UnequipUnlessShown(showPincerIds, CurrentUsePincerId, DefaultPincerId);
}

// Catches the worn limited skin that has just expired. Permanent skins are always in the list and
// so stay on.
void DataSkin::UnequipUnlessShown(const std::vector<int>& shown, int& equipped, int defaultId) {
    if (Contains(shown, equipped)) return;
    equipped = defaultId;
    SetDirty();
}

}  // namespace tide
