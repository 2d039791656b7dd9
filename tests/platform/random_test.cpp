/*
 * Checks the spread and edges of the random ranges, and that a seed repeats its numbers.
 */
#include "platform/random.h"

#include <climits>
#include <map>

#include <gtest/gtest.h>

namespace tide {
namespace {

// Four values share 4000 draws, so about 1000 each; the upper bound never comes up. An empty or
// reversed range gives its lower bound.
TEST(Random, IntsFillTheirHalfOpenRangeEvenly) {
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[Random::Range(-2, 2)];
    EXPECT_EQ(counts.size(), 4u);
    for (int value = -2; value < 2; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
    // The width of this range does not fit an int.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, ASeedReplays) {
    const auto roll = [](int seed) {
        Random::Seed(seed);
        return Random::Range(0.0f, 1000.0f);
    };
    EXPECT_EQ(roll(7), roll(7));
    EXPECT_NE(roll(7), roll(8));
}

}  // namespace
}  // namespace tide
