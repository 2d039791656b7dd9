/*
 * Tests the skin record's rules for limited skins on a small table: when a grant is accepted, when
 * the skin runs out and what is worn afterwards. The event's end time must be set before a limited
 * skin is granted, as its last day is counted from there.
 */
#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "hub/skins/data_skin.h"
#include "publisher/remote/remote_config_manager.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

Ref<DataSkin> Skins() {
    return GetData<DataSkin>();
}

void SetSkins() {
    // DecType 0 is a home skin and 1 a pincer. UseTime is in days.
    SetRows<CfgDecoration>("Id,DecType,IsLimited,UseTime\n101,0\n102,0\n201,1\n202,1,1,3\n203,1,1,9");
}

TEST(SkinRecordTest, ALimitedSkinLastsFromTheEventsEndAndIsThenTakenOff) {
    StartRules(SetSkins);
    EXPECT_EQ(Skins()->GetAllCitySkinIds(), std::vector({101, 102}));
    EXPECT_TRUE(Skins()->HasOwnSkin(201, false) && !Skins()->HasOwnSkin(102, true));
    // With no real event end, the limited 202 is refused, and so is 999, which has no row. Neither
    // raises the new flag.
    RemoteConfigManager::Instance()->universalEndDateTime = DateTime::Min();
    Skins()->RewardSkin(202);
    Skins()->RewardSkin(999);
    EXPECT_FALSE(Skins()->FlagNew);

    RemoteConfigManager::Instance()->universalEndDateTime = DateTime(2026, 3, 12, 18, 0, 0);
    // 202 is granted twice but must be listed once.
    for (const int id : {202, 203, 202, 102}) Skins()->RewardSkin(id);
    Skins()->ChangeSkinId(202);
    Skins()->ChangeSkinId(102);
    EXPECT_TRUE(Skins()->FlagNew);
    // Permanent first, then the limited ones, with 203 ahead although 202 was granted earlier.
    EXPECT_EQ(Skins()->GetAllPincerSkinIds(), std::vector({201, 203, 202}));
    // March 12 plus 3 days, extended to the last second of that day.
    EXPECT_EQ(Skins()->GetSkinOutTime(202), TimeUtil::GetUnixTimeSeconds(DateTime(2026, 3, 15, 23, 59, 59)));

    RestartRules(TimeSpan::FromDays(4), SetSkins);
    EXPECT_TRUE(Skins()->HasEquipSkin(202, false));
    RestartRules(TimeSpan::FromDays(1), SetSkins);
    EXPECT_EQ(Skins()->OwnPincerIds, std::vector({201, 203}));
    // The worn pincer falls back to 201; the home skin is left alone.
    EXPECT_TRUE(Skins()->HasEquipSkin(201, false) && Skins()->HasEquipSkin(102, true));
    EXPECT_EQ(Skins()->GetSkinOutTime(202), -1);
}

}  // namespace
}  // namespace tide
