#pragma once

#include "framework/events/event_group.h"
#include "framework/module/module_singleton.h"

namespace tide {

/// Notes when the player has come far enough to be asked for a rating.
class AppRatingManger final : public ModuleSingleton<AppRatingManger> {
public:
    void OnCreate(const std::any& createParam) override;

    bool isUnlock = false;

private:
    void OnLevelUnlock();

    EventGroup m_events;
};

}  // namespace tide
