/*
 * Keeps the running record of a playthrough: one open cost row at a time, and the windows seen so
 * far. AfterFrame feeds both, BeginLevel and EndLevel open and close the row, and TakeShots
 * empties the queue of windows not yet pictured.
 */
#include "playthrough/journal.h"

#include <fmt/format.h>

#include "support/player.h"
#include "ui/windows/window_class.h"
#include "ui/windows/window_manager.h"

namespace tide {

void Journal::AfterFrame(double seconds) {
    if (m_inLevel) m_current.playSeconds += seconds;
    if (!WindowManager::Exists()) return;
    for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows()) {
        const std::string name(window->WindowName());
        // Only the first sighting of a name gets queued, so each window is pictured once at most.
        if (m_opened.insert(name).second) m_unshot.push_back(name);
    }
}

// An open row is closed first, with the same figures. The fresh row then starts from zero,
// including the waiting that Bot::WaitFor measures.
void Journal::BeginLevel(int levelId, std::int64_t coins, int playerLevel) {
    if (m_inLevel) EndLevel(coins, playerLevel);
    m_current = {.levelId = levelId};
    m_current.coins = coins;
    m_inLevel = true;
}

// Without an open row this does nothing, so a second call adds no duplicate.
void Journal::EndLevel(std::int64_t coins, int playerLevel) {
    if (!m_inLevel) return;
    m_current.coins = coins;
    m_current.playerLevel = playerLevel;
    m_levels.push_back(m_current);
    m_inLevel = false;
}

void Journal::TakeShots(Player& player) {
    if (m_unshot.empty()) return;
    if (!m_shots) {
        m_unshot.clear();
        return;
    }
    // The queue is emptied before the wait, because frames passing meanwhile can add new names;
    // those stay for the next call.
    std::vector<std::string> names = std::move(m_unshot);
    m_unshot.clear();
    player.Wait(0.6);
    std::string label;
    for (const std::string& name : names) label += (label.empty() ? "" : "+") + name;
    std::filesystem::create_directories(*m_shots);
    player.Picture().SavePng(*m_shots / fmt::format("{:03}_{}.png", ++m_shotCount, label.substr(0, 80)));
}

void Journal::TakeShot(Player& player, const std::string& name) {
    if (!m_shots) return;
    std::filesystem::create_directories(*m_shots);
    player.Picture().SavePng(*m_shots / fmt::format("{:03}_{}.png", ++m_shotCount, name));
}

std::vector<std::string> Journal::NeverOpened() const {
    std::vector<std::string> names;
    for (const WindowClass* windowClass : WindowClass::All()) {
        if (!m_opened.contains(windowClass->name)) names.emplace_back(windowClass->name);
    }
    return names;
}

}  // namespace tide
