#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

class Player;

/// What one level cost the player, from the moment it became the frontier until it was passed.
struct LevelCost {
    int levelId = 0;
    double playSeconds = 0;
    /// Of those, the time in which the player only waited: for coins, energy or a timer.
    double waitSeconds = 0;
    std::int64_t coins = 0;
    int videos = 0;
    /// The player's level when it was passed, and what the waiting was for.
    int playerLevel = 0;
    std::string waitedFor;
};

/// Watches the game go by, frame by frame: the time that passes, the windows that open, the videos that are watched,
/// and pictures of each screen that is new.
class Journal {
public:
    explicit Journal(std::optional<std::filesystem::path> shots) : m_shots(std::move(shots)) {}

    /// For `PlayerOptions::afterFrame`.
    void AfterFrame(double seconds);
    void AddWait(double seconds, std::string_view what) {
        m_current.waitSeconds += seconds;
        m_current.waitedFor = what;
    }
    void AddVideo() { ++m_current.videos; }
    /// Something that a player would call a fault, but could get past.
    void NoteFault(std::string fault) { m_faults.push_back(std::move(fault)); }
    const std::vector<std::string>& Faults() const { return m_faults; }

    /// Starts the row of the frontier level, closing the one before.
    void BeginLevel(int levelId, std::int64_t coins, int playerLevel);
    void EndLevel(std::int64_t coins, int playerLevel);

    /// Takes a picture of each window that is new since the last call, once it has come to rest.
    void TakeShots(Player& player);

    /// A picture of what the player sees now, when pictures are wanted.
    void TakeShot(Player& player, const std::string& name);

    const std::vector<LevelCost>& Levels() const { return m_levels; }
    const LevelCost& Current() const { return m_current; }
    std::vector<std::string> NeverOpened() const;

private:
    std::optional<std::filesystem::path> m_shots;
    std::vector<LevelCost> m_levels;
    LevelCost m_current;
    bool m_inLevel = false;
    std::set<std::string, std::less<>> m_opened;
    std::vector<std::string> m_unshot;
    int m_shotCount = 0;
    std::vector<std::string> m_faults;
};

}  // namespace tide
