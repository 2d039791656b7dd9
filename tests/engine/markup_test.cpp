/*
 * Parses marked-up text and checks which characters remain, with which style, and how a line is
 * cut for gradual display. Shown drops the styles and keeps the characters, so a tag that was not
 * recognised shows up as plain text. Prefixes are parsed again after cutting, which would reveal a
 * tag cut in half.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace tide {
namespace {

std::string Shown(std::string_view text) {
    std::string shown;
    for (const MarkedChar& marked : ParseMarkup(text).chars) Utf8::Append(shown, marked.code);
    return shown;
}

TEST(Markup, TagsNestAndEnd) {
    const Markup markup = ParseMarkup("<color=red>a<size=60><color=#00ff00>b</size></color><b>c</b></color>d");
    ASSERT_EQ(markup.chars.size(), 4u);
    EXPECT_EQ(markup.chars[0].color, Color::Hex(0xff0000));
    // The inner colour wins while it is open. </size> comes before the inner </color>, yet each
    // ends its own kind, so "c" is red again and has no size.
    EXPECT_EQ(markup.chars[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(markup.chars[1].size, 60);
    EXPECT_EQ(markup.chars[2].color, Color::Hex(0xff0000));
    EXPECT_TRUE(markup.chars[2].bold && !markup.chars[2].size);
    EXPECT_TRUE(!markup.chars[3].bold && !markup.chars[3].color);
}

TEST(Markup, WhatIsNoTagStaysAsItStands) {
    for (const char* text : {"1 < 2 > 0", "<", "<color=red", "<color=#zz>", "<size=-3>", "<size=1e9>", "</b>", "<>"}) {
        EXPECT_EQ(Shown(text), text);
    }
    // The first "<" starts no tag and stays, while the <b> right after it is still recognised.
    EXPECT_EQ(Shown("a<<b>c"), "a<c");
    EXPECT_EQ(Shown("贝\xff壳\xe8"), "贝\ufffd壳\ufffd");
}

TEST(Markup, TypingNeverShowsPartOfATag) {
    const std::string line = "发现<color=#F8E003>海螺</color>";
    EXPECT_EQ(VisibleLength(line), 4);
    const std::vector<std::string> steps{"", "发", "发现", "发现海", "发现海螺", "发现海螺"};
    // Counts are visible characters, not bytes; 5 is more than the line's 4 and gives the whole
    // line.
    for (int count = 0; count < std::ssize(steps); ++count) EXPECT_EQ(Shown(VisiblePrefix(line, count)), steps[count]);
    EXPECT_EQ(ParseMarkup(VisiblePrefix(line, 3)).chars.back().color, Color::Hex(0xf8e003));
}

}  // namespace
}  // namespace tide
