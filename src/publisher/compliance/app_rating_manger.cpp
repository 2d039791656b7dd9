/*
 * Listens for level unlocks and sets `isUnlock` once the player is past the configured level,
 * unless the stored preference is 1.
 */
#include "publisher/compliance/app_rating_manger.h"

#include "data/config/constant_table.h"
#include "data/levels/data_level.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "platform/preferences.h"

namespace tide {

void AppRatingManger::OnCreate(const std::any&) {
    m_events.AddListener<PlayerEvent::LevelUnlock>(this, &AppRatingManger::OnLevelUnlock);
}

void AppRatingManger::OnLevelUnlock() {
    const bool askedForGood = Preferences::GetInt("AppRatingMangerSaveKey") == 1;
    // The level must be exceeded: with 5 configured, 5 does nothing and 6 sets the flag.
    if (GetData<DataLevel>()->LevelId > Constants().GradeGuidanceLevelid && !askedForGood) isUnlock = true;
}

}  // namespace tide
