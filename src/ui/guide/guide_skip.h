#pragma once

#include "ui/guide/newbie_guide_type.h"

namespace tide {

/// Leaves the game as if the player had followed the guide, where later guides build on what it does.
void MakeUpForSkippedGuide(NewbieGuideType type);

}  // namespace tide
