/*
 * Covers turning text into numbers and pieces, with the input that must be refused.
 */
#include "platform/parse.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

TEST(Parse, NumbersMustFillTheWholeText) {
    EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
    EXPECT_EQ(ParseNumber<float>("-0.5"), -0.5f);
    // Trailing characters, a second sign and a value too large for an int all give no number,
    // rather than a partial or clipped one.
    for (const char* bad : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
}

TEST(Parse, SplitKeepsEmptyPiecesAndSplitWordsDoesNot) {
    EXPECT_THAT(Split("a;;", ';'), testing::ElementsAre("a", "", ""));
    EXPECT_THAT(SplitWords("  a \n b "), testing::ElementsAre("a", "b"));
}

}  // namespace
}  // namespace tide
