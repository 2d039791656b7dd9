#pragma once

#include "support/player.h"
#include "ui/guide/newbie_guide_type.h"

namespace tide {

/// Waits until a guide step is on the screen and at rest, and gives its id.
int AwaitGuideStep(Player& player);
/// The middle of that step's hole.
Vec2 GuideHole(const Player& player);
/// Waits for the next step and does as it asks, if that is to tap, hold or wait; throws for any other. Gives its id.
int FollowGuideStep(Player& player);
/// Waits for the guide to start, and follows it to its end.
void FollowGuide(Player& player, NewbieGuideType type);
/// For a prepared save: the guides are behind the player.
void MarkAllGuidesDone();

}  // namespace tide
