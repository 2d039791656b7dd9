/*
 * Draws short SVG texts into an oven and compares single pixels of the resulting pictures with
 * exact colours. The fixture owns the oven and its temporary cache folder. DrawSvg fills the oven
 * with named pictures, and Icon draws recipes that refer to those names, so a test draws its SVG
 * first.
 */
#include <gtest/gtest.h>

#include "bake/oven.h"
#include "bake/pictures/icon_recipe.h"
#include "bake/pictures/svg_drawing.h"
#include "engine/core/maths.h"
#include "platform/temp_folder.h"

namespace tide {
namespace {

const glm::ivec4 kRed(255, 0, 0, 255);
const glm::ivec4 kGreen(0, 255, 0, 255);
const glm::ivec4 kBlue(0, 0, 255, 255);

glm::ivec4 PixelAt(const Picture& picture, int x, int y) {
    // Pixels lie row by row, four bytes each: in a picture 128 wide, (10, 10) starts at byte 4 *
    // (10 * 128 + 10) = 5160. The unsigned cast keeps 255 from reading as -1.
    const auto* pixel = reinterpret_cast<const std::uint8_t*>(&picture.rgba.at(4 * (y * picture.width + x)));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class PictureTest : public testing::Test {
protected:
    void DrawSvg(const std::string& inside) {
        const Source source =
            Source::From("Sprites/shape.svg",
                         "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'>" + inside + "</svg>");
        for (const SvgDrawing& drawing : SvgDrawing::AllOf(source)) drawing.Draw(m_oven, m_font);
    }

    Picture Icon(std::string_view recipe) { return IconRecipe(recipe).Draw(m_oven, m_font); }

    TempFolder m_cache;
    // Members are built in this order and destroyed in reverse, so the folder outlives the oven
    // that works in it.
    Oven m_oven{m_cache.Path()};
    EmojiFont m_font;
};

TEST_F(PictureTest, VariantsTakeTheirColoursAndEdgesBleed) {
    DrawSvg(
        "<variant name='red' face='#f00'/><variant name='blue' face='#00f'/><rect width='64' height='128' "
        "fill='${face}'/>");
    const Picture& red = *m_oven.FindPicture("red");
    EXPECT_EQ(PixelAt(red, 10, 10), kRed);
    EXPECT_EQ(PixelAt(*m_oven.FindPicture("Sprites/blue"), 10, 10), kBlue);
    // The rectangle ends at x = 64, so this pixel is fully clear yet still red. Smoothing across
    // the edge would otherwise mix in a foreign colour.
    EXPECT_EQ(PixelAt(red, 65, 10), glm::ivec4(255, 0, 0, 0));

    // The page is 128 + 2 * 2 wide. Its corner (0, 131) lies outside the stamped picture and is
    // red only because the border repeats the edge.
    Picture page{132, 132, std::string(4 * 132 * 132, '\0')};
    Stamp(page, red, 2, 2, 2);
    EXPECT_EQ(PixelAt(page, 0, 131), kRed);
}

TEST_F(PictureTest, ADrawingBringsTheShapesOfAnotherFile) {
    m_oven.AddSource(Source::From("Sprites/dot.svg", "<svg fill='#f00'><rect width='20' height='20'/></svg>"));
    // The dot spans x 0 to 20, so the shift puts it at 40 to 60. The second use has an empty
    // condition and must leave (10, 10) clear.
    DrawSvg("<drawing location='Sprites/dot' transform='translate(40 0)'/><drawing location='Sprites/dot' if=''/>");
    EXPECT_EQ(PixelAt(*m_oven.FindPicture("shape"), 50, 10), kRed);
    EXPECT_EQ(PixelAt(*m_oven.FindPicture("shape"), 10, 10).a, 0);
    EXPECT_ANY_THROW(DrawSvg("<drawing location='Sprites/nothing'/>"));
}

TEST_F(PictureTest, LayersAreRecolouredAndPlaced) {
    DrawSvg("<rect width='64' height='128' fill='#f00'/>");
    EXPECT_EQ(PixelAt(Icon("@shape hue=120"), 10, 64), kGreen);
    EXPECT_EQ(PixelAt(Icon("@shape tint=#0000ff"), 10, 64), kBlue);
    EXPECT_EQ(PixelAt(Icon("@shape flip"), 118, 64), kRed);
    // A clockwise quarter turn brings the red left half to the top, so the top right becomes red.
    EXPECT_EQ(PixelAt(Icon("@shape turn=90"), 118, 10), kRed);
    // The half-size layer is centred at (64, 96) and spans x 32 to 96, y 64 to 128. Its filled
    // left half covers (48, 100) but not (48, 40).
    const Picture layered = Icon("@shape + @shape fill=#00ff00 scale=0.5 at=0,0.25");
    EXPECT_EQ(PixelAt(layered, 48, 100), kGreen);
    EXPECT_EQ(PixelAt(layered, 48, 40), kRed);
}

TEST_F(PictureTest, EmojiKeepTheirColoursAlsoInsideAnSvg) {
    DrawSvg("<emoji x='64' width='64' height='64'>🍎</emoji>");
    const Picture& shape = *m_oven.FindPicture("shape");
    for (const glm::ivec4& apple : {PixelAt(Icon("🍎"), 64, 80), PixelAt(shape, 96, 40)}) {
        // The glyph's exact shade belongs to the font, so only a clear lead of red is asked for.
        EXPECT_GT(apple.r, 2 * std::max(apple.g, apple.b));
        EXPECT_EQ(apple.a, 255);
    }
    EXPECT_EQ(PixelAt(shape, 32, 96).a, 0);
    // Joined sequences and presentation selectors are single glyphs.
    EXPECT_NE(Icon("👨‍🌾").rgba, Icon("👨").rgba);
    EXPECT_EQ(Icon("☀️").rgba, Icon("☀").rgba);
}

}  // namespace
}  // namespace tide
