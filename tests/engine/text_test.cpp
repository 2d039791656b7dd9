/*
 * Checks text from line breaking up to drawn pixels. The line break cases call the layout directly
 * and turn its glyphs back into a string with a mark at each new line. The others build a small
 * canvas, let the player run a step, and then read measures, type, tap or scan a screenshot. A
 * Chinese character is as wide as its font size, which makes the expected widths plain sums, such
 * as 4 * 40 = 160.
 */
#include "engine/text/text.h"

#include <gtest/gtest.h>

#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/hyperlink_text.h"
#include "engine/text/text_field.h"
#include "platform/utf8.h"
#include "support/player.h"
#include "support/sight.h"

namespace tide {
namespace {

class TextTest : public testing::Test {
protected:
    Ref<Text> Show(std::string_view xml) {
        const std::string tree = fmt::format("<Canvas><With.CanvasScaler/><With.CanvasRayCaster/>{}</Canvas>", xml);
        // Search::All also finds a text on an inactive node, which the language key test relies
        // on.
        Ref<Text> text = Template::Parse(tree)->Instantiate()->GetInTree<Text>(Search::All);
        player.Step();
        return text;
    }

    Player player{{.scene = ""}};
};

/// The text with "|" where a new line starts.
std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Neighbours at different heights mark a new line. A line break character counts as the
        // last glyph of the line it ends.
        if (i > 0 && layout.glyphs[i].origin.y != layout.glyphs[i - 1].origin.y) lines += '|';
        Utf8::Append(lines, layout.glyphs[i].source.code);
    }
    return lines;
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    const std::pair<const char*, const char*> cases[] = {
        {"潮汐集市欢迎你", "潮汐集市|欢迎你"},
        {"潮汐集市，欢迎", "潮汐集|市，欢迎"},
        {"潮汐集市！”好", "潮汐集|市！”好"},
        {"潮汐集（市）", "潮汐集|（市）"},
        {"获得了 12800", "获得了 |12800"},
        {"一\n\n二", "一\n|\n|二"},
        {"0123456789", "0123456|789"},
        {"0123456，", "012345|6，"},
        {"潮汐<color=red>集市欢</color>迎", "潮汐集市|欢迎"},
    };
    for (const auto& [text, lines] : cases) {
        // Four characters of 10 fit in 42, a fifth does not. Closing punctuation may not start a
        // line and takes the character before it along; an opening bracket may not end one. A
        // number moves down whole unless it is longer than a line by itself. Tags take no width.
        const TextFormat format{.size = 10, .bold = false, .wrapWidth = 42};
        EXPECT_EQ(Lines(LayOutText(MainFont(), ParseMarkup(text), format)), lines);
    }
    // Even with no width a line takes one character, so layout always gets to the end of the text.
    EXPECT_EQ(LayOutText(MainFont(), ParseMarkup("潮汐"), {.wrapWidth = 0}).lineCount, 2);
}

TEST_F(TextTest, MeasuresFollowTheTextAndTheRect) {
    const Ref<Text> text = Show(R"(<Text text="潮汐集市" fontSize="40" bold="false" size="100 50"/>)");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 160);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * LineHeight(40));
    EXPECT_FLOAT_EQ(text->PreferredHeight(800), LineHeight(40));
    EXPECT_EQ(text->CurrentLayout().lineCount, 2);

    // The rect is now exactly 160 wide, and a line that fits exactly must not wrap. The layout
    // follows without a frame in between.
    text->GetRect().SetWidth(text->PreferredWidth());
    EXPECT_EQ(text->CurrentLayout().lineCount, 1);

    text->SetText("潮<size=80>汐</size>");
    // 40 + 80 = 120 wide, and the tallest character sets the line height.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 120);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), LineHeight(80));
}

TEST_F(TextTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const Ref<Text> text = Show(R"(<Text text="潮汐" fontSize="40" shrinkTo="20" wrap="false" size="140 40"/>)");
    EXPECT_EQ(text->CurrentLayout().glyphs[0].size, 40);
    text->SetText("潮汐集市");
    // At 40 the text needs 160 of the 140 there is, so about 35 fits. Twelve characters would need
    // less than 12; they stop at 20 and run over.
    EXPECT_NEAR(text->CurrentLayout().size.x, 135, 5);
    text->SetText("潮汐集市潮汐集市潮汐集市");
    EXPECT_FLOAT_EQ(text->CurrentLayout().glyphs[0].size, 20);
}

TEST_F(TextTest, OnlyAuthoredTextIsALanguageKey) {
    Text::SetTranslator([](std::string_view key) { return fmt::format("[{}]", key); });
    const Ref<Text> text = Show(R"(<Text text="@Title" active="false"/>)");
    EXPECT_EQ(text->GetNode().Clone()->Get<Text>()->GetText(), "[Title]");
    // Text set by code stays as it is, also through a clone, so a player's name cannot turn into a
    // key.
    text->SetText("@Player");
    EXPECT_EQ(text->GetText(), "@Player");
    EXPECT_EQ(text->GetNode().Clone()->Get<Text>()->GetText(), "@Player");
}

TEST_F(TextTest, WhatThePlayerTypesShowsAsTyped) {
    // The label would read tags, as any authored one does; the field makes it plain.
    const Ref<Text> label = Show(R"(<TextField name="Field" size="600 100" label="Label" caret="Caret">
        <With.Image sprite="white"/>
        <Text name="Label" anchor="fill" fontSize="40" align="left"><Image name="Caret" sprite="white"/></Text>
      </TextField>)");
    // One tag is closed and one left open; both must stay visible while editing and after Enter
    // ends it.
    const std::string typed = "<b>潮</b><color=red>汐";
    player.Type("Field", typed);
    for (const bool editing : {true, false}) {
        if (!editing) player.PressKey(Key::Enter);
        EXPECT_EQ(player.TextOf("Field"), typed);
        for (const PlacedGlyph& glyph : label->CurrentLayout().glyphs) {
            EXPECT_FALSE(glyph.source.bold);
            EXPECT_FALSE(glyph.source.color);
        }
    }

    // An authored text reads the same tags, and one told not to shows them.
    const Ref<Text> authored = Show(R"(<Text size="600 100" fontSize="40"/>)");
    authored->SetText(typed);
    EXPECT_EQ(ShownText(authored->GetNode()), "潮汐");
    authored->SetReadsTags(false);
    EXPECT_EQ(ShownText(authored->GetNode()), typed);
}

TEST_F(TextTest, OnlyTheLinkAnswersATap) {
    const Ref<Text> text = Show(R"(<HyperlinkText size="400 100" fontSize="50"/>)");
    text->SetText("请看<a href=\"https://example.com/?a=1\">公告</a>");
    std::vector<std::string> targets;
    text.As<HyperlinkText>()->linkClicked.Add([&](const std::string& target) { targets.push_back(target); });

    // The centred text puts its two plain characters left of the middle and the link right of it,
    // so only the second tap reports.
    const Vec2 centre = Vec2(Display::Size()) / 2.0f;
    player.Tap(centre - Vec2(20, 0));
    player.Tap(centre + Vec2(20, 0));
    EXPECT_EQ(targets, std::vector<std::string>{"https://example.com/?a=1"});
}

TEST_F(TextTest, DrawsItsColourInsideItsOutline) {
    Show(R"(<Text text="一" fontSize="300" color="#ff0000" outline="30" outlineColor="#00ff00"/>)");
    const Screenshot picture = player.Picture();
    std::string bands;
    // The middle column crosses the character's single stroke: outline, fill, outline. Blended
    // edge pixels reach 255 in neither channel and are skipped, and repeats collapse into one
    // letter.
    for (int y = 0; y < picture.size.y; ++y) {
        const glm::ivec4 pixel = picture.At(picture.size.x / 2, y);
        const char band = pixel.r == 255 ? 'r' : pixel.g == 255 ? 'g' : 0;
        if (band && !bands.ends_with(band)) bands += band;
    }
    EXPECT_EQ(bands, "grg");
}

}  // namespace
}  // namespace tide
