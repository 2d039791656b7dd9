/*
 * Lays out small templates and compares the resulting corners and sizes with sums worked out by
 * hand. Changes to a rect or to a node's active state take effect once Frames has run, while
 * Layout::RebuildNow gives the result at once. Wrapping stands in for text, both to tie height to
 * width and to count how often layout measures it.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas_fixture.h"

namespace tide {
namespace {

/// Like a text: 6000 square units that wrap to whatever width it is given.
struct Wrapping : CanvasComponent {
    // The height depends on the width already set, for example 6000 / 200 = 30, so it is right
    // only once widths are settled.
    float PreferredLength(Axis axis) const override {
        ++asked;
        return axis == kAxisX ? 600 : 6000 / GetRect().Width();
    }
    mutable int asked = 0;
};

class LayoutTest : public CanvasFixture {
protected:
    /// The rect's top left corner, right and down from its parent's.
    Vec2 CornerOf(std::string_view name) const {
        const Vec2 corner{At(name).GetRect().OffsetMin().x, At(name).GetRect().OffsetMax().y};
        return {corner.x, -corner.y};
    }
    Vec2 SizeOf(std::string_view name) const { return At(name).GetRect().Size(); }
};

TEST_F(LayoutTest, RowAlignsPadsGrowsAndSkipsWhatTakesNoPart) {
    Open(R"(<RowLayout size="600 200" gap="10" padding="20 0 40 30" align="bottom-right">
              <Node name="A" size="100 50" pivot="1 0"/><Node size="100" active="false"/>
              <LayoutItem ignored="true"/><LayoutItem name="Spring" grow="1" active="false"/>
              <Node name="B" size="60"/></RowLayout>)");
    // Padding runs left, top, right, bottom. B ends at 600 - 40 = 560, so it starts at 500, and A
    // ends a gap earlier at 490. The skipped children take neither width nor gap.
    EXPECT_TRUE(Near(CornerOf("A"), {390, 120}));
    EXPECT_TRUE(Near(CornerOf("B"), {500, 110}));
    At("Spring").SetActive(true);
    Frames();
    EXPECT_TRUE(Near(CornerOf("A"), {20, 120}));
    // 600 less 60 of padding, 160 for A and B and two gaps of 10 leaves 360.
    EXPECT_EQ(SizeOf("Spring").x, 360);
    At("A").GetRect().SetWidth(300);
    Frames();
    EXPECT_EQ(SizeOf("Spring").x, 160);
}

TEST_F(LayoutTest, NestedFittersSettleWidthsBeforeHeightsAndRebuildAtOnce) {
    Open(R"(<ColumnLayout name="Page" size="300" gap="10" stretch="true"><With.SizeFitter height="true"/>
              <ColumnLayout stretch="true" padding="50 5"><With.SizeFitter height="true"/>
                <SizeFitter name="Words" height="true"/></ColumnLayout>
              <Node name="Footer" size="40"/></ColumnLayout>)");
    At("Words").Add<Wrapping>();
    Layout::RebuildNow(At("Words"));
    // Words gets 300 - 2 * 50 = 200 of width. Its column is 30 + 2 * 5 = 40 high, which puts
    // Footer at 50 after the gap.
    EXPECT_TRUE(Near(SizeOf("Words"), {200, 30}));
    EXPECT_TRUE(Near(CornerOf("Footer"), {0, 50}));
    EXPECT_EQ(SizeOf("Page").y, 90);
    At("Footer").Destroy();
    Frames();
    EXPECT_EQ(SizeOf("Page").y, 40);
}

TEST_F(LayoutTest, GridWrapsToItsWidth) {
    Open(R"(<GridLayout name="Grid" size="320" cell="100 50" gap="10" align="top-left"><With.SizeFitter height="true"/>
              <Graphic/><Graphic/><Graphic name="Third"/><Graphic name="Fourth"/></GridLayout>)");
    // Three cells and two gaps fill 320 exactly, so the fourth cell wraps.
    EXPECT_TRUE(Near(CornerOf("Third"), {220, 0}));
    EXPECT_TRUE(Near(CornerOf("Fourth"), {0, 60}));
    EXPECT_EQ(SizeOf("Grid").y, 110);
    At("Grid").GetRect().SetWidth(50);
    Frames();
    // Even a width too small for one cell keeps one column: 4 * 50 + 3 * 10 = 230.
    EXPECT_EQ(SizeOf("Grid").y, 230);
}

TEST_F(LayoutTest, OnlyWhatChangedIsRebuilt) {
    Open(R"(<RowLayout fitChildren="true"><Graphic name="Quiet"/></RowLayout>
            <RowLayout><Graphic name="Busy"/></RowLayout>)");
    const Ref<Wrapping> quiet = At("Quiet").Add<Wrapping>();
    Layout::RebuildNow(At("Root"));
    // Shows that Quiet does get measured, without which the zero below would prove nothing, and
    // resets the count.
    ASSERT_GT(std::exchange(quiet->asked, 0), 0);
    At("Busy").SetActive(false);
    At("Quiet").Parent()->SetLocalPosition({5, 5, 0});
    Frames(3);
    EXPECT_EQ(quiet->asked, 0);
}

}  // namespace
}  // namespace tide
