/*
 * Entries wait in a map until a level unlock or a registration finds their feature open, then move
 * to a queue sorted by type. At home, the update takes the front entry off the queue when no
 * popup, flight, guide or other listed window is in the way, and opens the popup for it. Reaching
 * one set level while the fox event runs also raises a flag, and the event's list opens once the
 * announcements have settled.
 */
#include "ui/unlocks/function_unlock_manager.h"

#include <algorithm>

#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "framework/util/game_log.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/fox/ui_fox_activity_guo_qing_task_list.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/loading/ui_loading.h"
#include "ui/tips/ui_icon_fly.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/ui_function_unlock.h"
#include "ui/unlocks/ui_unlock_entry.h"

namespace tide {
namespace {

constexpr int kFoxEventLevelId = 2002;

}  // namespace

bool FunctionUnlockManager::IsToBeAnnounced(UnlockType type) {
    // The player's own data and the unlock table must both ask for the hint.
    return GetData<DataPlayer>()->IsFunctionUnlockHintNeeded(type) && UITools::IsUnlockedHintNeeded(type);
}

void FunctionUnlockManager::OnCreate(const std::any&) {
    m_events.AddListener<PlayerEvent::LevelUnlock>(this, &FunctionUnlockManager::OnLevelUnlock);
}

void FunctionUnlockManager::OnUpdate() {
    if ((!m_isFirstUnlockActivity && m_coming.empty()) || !FsmManager::Instance()->IsInHome()) return;
    if (m_isFirstUnlockActivity && !UITools::GetWindow<UILoading>()) IntroduceFoxEvent();
    // Under a guide the popup would hide what the guide points at, and the guide's veil would take its taps.
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    const bool guided = guides && guides->IsDoingGuide();
    const bool inTheWay = UITools::GetWindow<UIFunctionUnlock>() || UITools::GetWindow<UIIconFly>() ||
                          UITools::GetWindow("UISelectChapter") || guided;
    if (!inTheWay) AnnounceNext();
}

bool FunctionUnlockManager::IsAnnouncing() const {
    // References that have become null do not count, though they stay in the queue until the next
    // clean-up.
    const bool coming = std::ranges::any_of(m_coming, [](const Ref<UIUnlockEntry>& entry) { return bool(entry); });
    return coming || UITools::GetWindow<UIFunctionUnlock>() || UITools::GetWindow<UIIconFly>();
}

void FunctionUnlockManager::AddWaitingFunction(UIUnlockEntry& entry) {
    m_waiting[entry.UnlockType()] = entry;
    // The feature may be open already when its entry registers, so it is checked at once and not
    // only at the next level.
    HandleFunctionUnlockByLevel();
}

void FunctionUnlockManager::OnLevelUnlock() {
    HandleFunctionUnlockByLevel();
    if (GetData<DataLevel>()->LevelId == kFoxEventLevelId && FoxActivityManager::Instance()->JudgeActivityIsStart()) {
        GameLog::Log("isFirstUnlockActivity");
        m_isFirstUnlockActivity = true;
    }
}

void FunctionUnlockManager::HandleFunctionUnlockByLevel() {
    // The loop and the sort at the end read the type of each queued entry, so null references have
    // to go first.
    std::erase_if(m_coming, [](const Ref<UIUnlockEntry>& entry) { return !entry; });
    for (const auto& [type, entry] : m_waiting) {
        // Entries that fail a test stay in the map and are tested again at the next unlock or
        // registration.
        if (entry && IsToBeAnnounced(type) && UITools::GetUnlocked(type)) m_coming.push_back(entry);
    }
    // Erasing inside the loop above would invalidate its iterator. Once out of the map, an entry
    // is not queued again by a later call.
    for (const Ref<UIUnlockEntry>& entry : m_coming) m_waiting.erase(entry->UnlockType());
    // Lower types are announced first, and entries of the same type keep the order in which they
    // were queued.
    std::ranges::stable_sort(m_coming, {}, [](const Ref<UIUnlockEntry>& entry) { return entry->UnlockType(); });
}

void FunctionUnlockManager::IntroduceFoxEvent() {
    // The list comes after the announcements, which it would otherwise cover; it is tried again each frame.
    if (!IsSettled()) return;
    UITools::OpenWindow<UIFoxActivityGuoQingTaskList>();
    m_isFirstUnlockActivity = false;
    GetData<DataPlayer>()->SetActivityHaveOpenedState(true);
}

void FunctionUnlockManager::AnnounceNext() {
    if (m_revealing) return;
    // Entries may have gone since they were queued, and the front one is dereferenced below.
    std::erase_if(m_coming, [](const Ref<UIUnlockEntry>& entry) { return !entry; });
    if (m_coming.empty()) return;
    const Ref<UIUnlockEntry> entry = m_coming.front();
    m_coming.erase(m_coming.begin());
    const Ref<Node> node = entry->GetNode();
    UITools::OpenWindow<UIFunctionUnlock>()->SetFunctionData(entry->UnlockType(), ScreenPosition(*node), node);
}

bool FunctionUnlockManager::IsSettled() const {
    return !m_revealing && !IsAnnouncing();
}

}  // namespace tide
