#pragma once

namespace tide {

class Player;

/// How the bag stage is packed: by the video that takes everything, when it is offered, or by carrying a find in.
enum class Packing { VideoIfOffered, ByHand };

/// In a level: picks every find that one of its tasks wants, walking room by room with the HUD's arrows, leaves, and
/// packs in the bag stage. Returns once the pack has been asked for.
void PassTheLevel(Player& player, Packing packing = Packing::VideoIfOffered);

}  // namespace tide
