#pragma once

#include <map>
#include <vector>

#include "data/unlocks/unlock_type.h"
#include "framework/events/event_group.h"
#include "framework/module/module_singleton.h"

namespace tide {

class UIUnlockEntry;

/// Announces each newly opened feature once, with a popup at home, one after another. It also opens the fox event's
/// task list when the player first reaches the level that introduces it.
class FunctionUnlockManager final : public ModuleSingleton<FunctionUnlockManager> {
public:
    /// Whether the feature has an announcement that the player has not had yet.
    static bool IsToBeAnnounced(UnlockType type);

    /// A feature whose opening is shown on the screen itself (the museum's wing) holds the next popup back meanwhile.
    void SetRevealing(bool revealing) { m_revealing = revealing; }
    /// No announcement is queued, showing or flying to its entry, and no opening is being shown: what another popup
    /// of the home waits for, so that it covers none of them.
    bool IsSettled() const;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// Takes the place of an earlier entry of the same feature.
    void AddWaitingFunction(UIUnlockEntry& entry);
    /// Whether an announcement shows, flies to its entry or waits its turn. A guide that starts meanwhile would lie
    /// over it; one that is under way keeps the announcements waiting.
    bool IsAnnouncing() const;

private:
    void OnLevelUnlock();
    void HandleFunctionUnlockByLevel();
    void IntroduceFoxEvent();
    void AnnounceNext();

    /// Registered, but still locked.
    std::map<UnlockType, Ref<UIUnlockEntry>> m_waiting;
    /// Open, and queued for the popup.
    std::vector<Ref<UIUnlockEntry>> m_coming;
    bool m_isFirstUnlockActivity = false;
    bool m_revealing = false;
    EventGroup m_events;
};

}  // namespace tide
