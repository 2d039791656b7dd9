/*
 * Checks the geometry of level pages: whether a point lies inside one page's corners, and which
 * page of a level holds a point.
 */
#include <gmock/gmock.h>

#include "devtools/markers/level_artifacts.h"
#include "engine/scene/node.h"
#include "support/framework.h"

// The level-making markers: which page of a level a point lies on.
namespace tide {
namespace {

TEST(LevelMarkers, APageHoldsWhatIsStrictlyInsideItsFourCornersWhicheverWayTheyRun) {
    StartFramework();
    const Ref<Node> level = Node::Create("Level");
    const Ref<PageArtifact> page = Node::Create("Page", level)->Add<PageArtifact>();
    page->Range = {{0, 0}, {2, 0}, {2, 2}};
    // The point lies inside this triangle, so the answer comes from the missing fourth corner.
    EXPECT_FALSE(page->IsInArea(1, 0.5f));

    // The same square, its corners listed once counterclockwise and once clockwise. The point (1,
    // 0) lies on an edge and is outside both times.
    for (const std::vector<Vec2>& corners :
         {std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, std::vector<Vec2>{{0, 0}, {0, 2}, {2, 2}, {2, 0}}}) {
        page->Range = corners;
        EXPECT_TRUE(page->IsInArea(1, 1));
        EXPECT_FALSE(page->IsInArea(1, 0));
        EXPECT_FALSE(page->IsInArea(3, 1));
    }

    const Ref<LevelArtifact> pages = level->Add<LevelArtifact>();
    const Ref<PageArtifact> second = Node::Create("Second", level)->Add<PageArtifact>();
    // The two pages share the edge at x = 2; a point beyond both gets no page.
    second->Range = {{2, 0}, {4, 0}, {4, 2}, {2, 2}};
    pages->Pages = {page, second};
    EXPECT_EQ(pages->GetPageArtifactByPos(3, 1), second);
    EXPECT_EQ(pages->GetPageArtifactByPos(1, 1), page);
    EXPECT_FALSE(pages->GetPageArtifactByPos(5, 1));
}

}  // namespace
}  // namespace tide
