#pragma once

#include <gtest/gtest.h>

#include "engine/paths/spline.h"
#include "hall/walkers/ui_npc_base.h"
#include "support/player.h"

namespace tide {

/// Takes away the path that the walker walks, and expects it to stand where it was from then on.
inline void ExpectStandsWhenItsPathIsGone(Player& player, const Ref<UINPCBase>& walker) {
    ASSERT_TRUE(walker->Path());
    walker->Path()->GetNode().Destroy();
    player.Step();
    const Vec3 standing = walker->GetNode().LocalPosition();
    for (int frame = 0; frame < 30; ++frame) player.Step();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->GetNode().LocalPosition(), standing);
}

}  // namespace tide
