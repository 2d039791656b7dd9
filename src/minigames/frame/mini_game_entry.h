#pragma once

#include "engine/core/object.h"

namespace tide {

class EntityPickupObject;
class GameWorld;
class Node;
class UIWindow;
struct CfgObjectTable;

/// What a mini-game takes from the level when it opens. The insect, dig, tree and blind-box windows are opened by the
/// pick-up's condition node with the tapped object as their user data; a game never changes the level's power or
/// result itself, but answers through the messages below, which the level applies and replies to with
/// `Battle2UIPowerChange`.
struct MiniGameEntry {
    Ref<EntityPickupObject> pickItem;
    Ref<GameWorld> world;
    /// The object's `CfgObject` row; null while its model has not loaded.
    const CfgObjectTable* row = nullptr;
    /// The object's model in the scene.
    Ref<Node> model;

    /// From the window's user data, a `Ref<EntityPickupObject>`; throws when it is anything else.
    static MiniGameEntry From(const UIWindow& window);
};

namespace MiniGame {

/// The power that the level's HUD shows, where every bar begins; 0 without a HUD.
int StartPower();
/// The game is over: the pick-up goes on with its success or its failure branch.
void SendResult(bool success);
/// The player left without playing it out: the object can be tapped again and nothing is charged for the pick-up.
void SendExit();
/// Asks the level to take so much power.
void ChargePower(int power);

}  // namespace MiniGame
}  // namespace tide
