#pragma once

namespace tide {

class Player;

/// In a level: picks every find that one of its tasks wants, walking room by room with the HUD's arrows, leaves, and
/// packs in the bag stage, by the video when it is offered. Returns once the pack has been asked for.
void PassTheLevel(Player& player);

}  // namespace tide
