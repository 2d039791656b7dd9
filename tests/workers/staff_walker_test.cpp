/*
 * Checks, over a table of point names and prefixes, how a walker gets an id from the name of a
 * patrol point.
 */
#include <gmock/gmock.h>

#include "hall/walkers/ui_worker_npc.h"

namespace tide {
namespace {

TEST(StaffWalker, APatrolActsOnlyOnPointsOfItsKindAndReadsTheIdAfterTheLastUnderscore) {
    struct Case {
        const char* name;
        const char* prefix;
        std::optional<int> id;
    };
    // A wrong prefix, a missing number or letters in its place give no id, and booth_1_7 gives 7,
    // not 1.
    for (const Case& c : {Case{"booth_3", "booth_", 3}, Case{"exhibitionPoint_12", "exhibitionPoint_", 12},
                          Case{"booth_3", "exhibitionPoint_", std::nullopt}, Case{"end", "booth_", std::nullopt},
                          Case{"booth_", "booth_", std::nullopt}, Case{"booth_x", "booth_", std::nullopt},
                          Case{"booth_1_7", "booth_", 7}}) {
        EXPECT_EQ(UIStaffNPC::PointId(c.name, c.prefix), c.id) << c.name << " for " << c.prefix;
    }
}

}  // namespace
}  // namespace tide
