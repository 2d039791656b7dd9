/*
 * Checks text helpers against exact results: numbers and patterns written as text, conversion
 * between UTF-8 and the wider encodings, and keyed digests in hex. The tests share no state. A
 * broken pattern must throw, whereas malformed bytes are replaced and decoding goes on.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/digest.h"
#include "platform/format.h"
#include "platform/utf8.h"

namespace tide {
namespace {

TEST(Format, WritesNumbersInEveryForm) {
    const struct {
        FormatValue value;
        const char* form;
        const char* text;
    } cases[] = {
        {0, "", "0"},
        {LLONG_MIN, "", "-9223372036854775808"},
        {0.0f, "", "0"},
        {0.1f + 0.2f, "", "0.3"},
        {1.0f / 3, "", "0.3333333"},
        {1200.0f, "", "1200"},
        {1e7f, "", "1E+07"},
        {0.0001f, "", "0.0001"},
        {-0.000015f, "", "-1.5E-05"},
        {0.1 + 0.2, "", "0.3"},
        {7, "00", "07"},
        {-7, "D2", "-07"},
        {123, "D2", "123"},
        {2.5f, "0", "3"},
        {-0.4f, "0", "0"},
        {0.15f, "F1", "0.2"},
        {0.004f, "f1", "0.0"},
        {0.05f, "F1", "0.1"},
        {9.96f, "F1", "10.0"},
        {1.5f, "0.##", "1.5"},
        {999999.5, "N0", "1,000,000"},
        {0.125f, "P1", "12.5%"},
        {0.0f, "P1", "0.0%"},
        {1, "P0", "100%"},
    };
    // An exact half rounds away from zero, so 2.5 with "0" gives 3, and a carry may add a digit,
    // so 9.96 with F1 gives 10.0. D2 pads the digits without counting the sign: -7 becomes -07.
    for (const auto& [value, form, text] : cases) EXPECT_EQ(ToText(value, form), text) << form;
}

TEST(Format, FillsPatternsAndRejectsBrokenOnes) {
    EXPECT_EQ(Format("{1}第{0:00}关{{{1}}}", 3, "沙滩"), "沙滩第03关{沙滩}");
    // An argument's own braces are not expanded again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{-1}", "{0:Q}", "{0:F999999}"}) {
        EXPECT_THROW(Format(pattern, 1), std::invalid_argument) << pattern;
    }
}

TEST(Utf8, CountsUtf16UnitsAndSurvivesMalformedBytes) {
    EXPECT_EQ(Utf8::ToUtf16("aé潮🦀"), u"aé潮🦀");
    EXPECT_EQ(Utf8::Encode(U"aé潮🦀"), "aé潮🦀");
    // The crab takes two UTF-16 units, so 1 + 2 passes a limit of 2 and it is dropped whole, not
    // split into half a pair.
    EXPECT_EQ(Utf8::Utf16Prefix("潮🦀汐", 2), "潮");
    EXPECT_EQ(Utf8::Utf16Prefix("潮🦀汐", 3), "潮🦀");
    // Each bad byte yields its own replacement: two for the overlong C0 80, two for the sequence
    // cut off at the end.
    EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE6\xBD"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Digest, MatchesThePublishedVectors) {
    using namespace Digest;
    constexpr std::string_view kText = "what do ya want for nothing?";
    EXPECT_EQ(Hex(HmacMd5("Jefe", kText)), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(Hex(HmacSha256("Jefe", kText)), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex(HmacMd5({}, {})), "74e6f7298a9c2d168935f58c001bad88");
}

}  // namespace
}  // namespace tide
