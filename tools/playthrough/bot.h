#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/maths.h"
#include "engine/scene/node.h"
#include "playthrough/journal.h"
#include "support/player.h"

namespace tide {

class EntityPickupObject;
class GameWorld;

/// The player cannot go on.
class DeadEndError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BotOptions {
    std::uint64_t seed = 1;
    bool videos = true;
    /// The level whose pass ends the game.
    int lastLevelId = 5008;
};

/// A player who means to finish the game: it follows every guide, plays the levels for their tasks, wins the
/// mini-games, packs, sells, builds and hires at home, and restarts the game now and then. It reads the game's state to
/// decide, but acts only through the screen, and lets time pass (moving the clock) when there is nothing else to do.
/// It throws when it finds itself in a dead end.
class Bot {
public:
    Bot(Player& player, Journal& journal, BotOptions options);

    void Run();

private:
    // Whatever comes up in any procedure. Each gives whether it did something.
    bool HandleInterruptions();
    bool HandleGuide();
    bool DismissPopup();

    // The level.
    void PlayLevel();
    bool PlayMiniGame(GameWorld& world);
    void PlayDig();
    void PlayShakeTree();
    void PlayFishing(GameWorld& world);
    void PlayInsect();
    void PlayPickTree(GameWorld& world);
    void PlayBlindBox(GameWorld& world);
    bool PickNext(GameWorld& world);
    void WalkTo(GameWorld& world, glm::ivec2 room);
    void LeaveLevel();
    void RefillPower();

    // The bag.
    void PackBag();

    // Home.
    void AtHome();
    bool CollectCoins();
    bool StockStalls();
    bool BuildBlock();
    bool Hire();
    bool ClaimTask();
    /// Or says what it waits for.
    bool GoToNextLevel(std::string& lacking);
    void WaitFor(std::string_view what);

    void Act();
    void Watch();
    void Restart(TimeSpan away, std::string_view what);
    bool Finished() const;
    void NoteProgress();
    [[noreturn]] void DeadEnd(const std::string& why);

    Player& m_player;
    Journal& m_journal;
    BotOptions m_options;
    int m_frontier = 0;
    int m_idleActs = 0;
    int m_failedActs = 0;
    std::string m_lastState;
    int m_homeVisits = 0;
    /// The level being played, to tell a new one.
    const GameWorld* m_world = nullptr;
};

}  // namespace tide
