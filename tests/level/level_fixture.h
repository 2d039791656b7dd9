#pragma once

#include <functional>
#include <memory>

#include "level/game_world.h"
#include "support/player.h"

namespace tide {

class EntityPickupObject;

/// A small level of four rooms, two wide and two deep, set up over the rules with the window root, so that its HUD and
/// popups open as in the game. Its objects, by pool:
///
/// | pool | object | room | what |
/// |---|---|---|---|
/// | 1 | 11 crab | (0, 0) | group 1, the task's group; price 10, costs 2 |
/// | 2 | 12 shell | (0, 0) | group 2; price 4, costs 1 |
/// | 3 | 11 crab | (1, 0) | |
/// | 4 | 13 tree | (0, 1) | a tree to shake |
/// | 5 | 14 pearl | (1, 1) | the bonus group |
/// | 6 | 16 egg | (0, 0) | an easter egg |
///
/// The level's power is 100 and its entry costs 20 coins.
class LevelFixture {
public:
    /// `prepare` may change the rows after the fixture's own; `beforeInit` may change the records.
    explicit LevelFixture(const std::function<void()>& prepare = {}, const std::function<void()>& beforeInit = {});
    ~LevelFixture();

    GameWorld& World() const { return *m_world; }
    Player& Person() { return m_player; }
    /// The object spawned from that pool.
    Ref<EntityPickupObject> Object(int poolId) const;
    /// Ends its pick-up as a performance would.
    void EndPickUp(int poolId, BattleResult result = BattleResult::None) const;

private:
    Player m_player{{.scene = ""}};
    std::unique_ptr<GameWorld> m_world;
};

}  // namespace tide
