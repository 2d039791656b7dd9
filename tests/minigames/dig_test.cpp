/*
 * Checks the parts of the digging minigame below the level: the hit test of a cell, the key under
 * which a dig is kept, the share dug out, and what a broken pull leaves of the model. The scene
 * tests load the real dig template and bury a small model in it through one helper, which sets the
 * game up in the order it needs. They then change the cover or cut the object directly, with no
 * finger strokes in between.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "level/entities/entity_pickup_object.h"
#include "minigames/dig/dig_game.h"
#include "minigames/dig/model_dig.h"
#include "minigames/dig/ui_dig_game.h"
#include "support/log_watch.h"
#include "support/player.h"
#include "support/shell.h"

namespace tide {
namespace {

TEST(DigCells, APointIsInsideACellAlsoOnItsEdgesWhicheverWayItWinds) {
    const DigGame::Triangle clockwise{{0, 0}, {0, 10}, {10, 0}};
    const DigGame::Triangle anticlockwise{{0, 0}, {10, 0}, {0, 10}};
    const struct {
        // The slanted edge is x + y = 10. So 5, 5 lies on it and counts as inside, while 6, 6 sums
        // to 12 and lies outside. Both windings must give the same answers for all six points.
        Vec2 point;
        bool inside;
    } cases[] = {{{2, 2}, true}, {{0, 5}, true}, {{5, 5}, true}, {{0, 0}, true}, {{6, 6}, false}, {{-1, 2}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(clockwise.insideTriangle(c.point), c.inside) << c.point.x << " " << c.point.y;
        EXPECT_EQ(anticlockwise.insideTriangle(c.point), c.inside) << c.point.x << " " << c.point.y;
    }
}

TEST(DigKeys, TwoObjectsOfOneModelKeepADigEach) {
    EntityPickupObject first(7), second(8);
    const Ref<Node> model = Template::Parse(R"(<Node name="Entity/Find/sweet_potato"/>)")->Instantiate();
    // Both keys are made from the same model node, so only the pick-up objects, 7 and 8, can make
    // them differ. The same pair must give the same key again, or an earlier dig could not be
    // found when the player returns.
    const std::string a = UIDigGame::DigKey({.pickItem = &first, .model = model});
    const std::string b = UIDigGame::DigKey({.pickItem = &second, .model = model});
    EXPECT_NE(a, b);
    EXPECT_EQ(a, UIDigGame::DigKey({.pickItem = &first, .model = model}));
}

/// A dig scene over a real buried find, with no level.
class DigSceneTest : public testing::Test {
protected:
    DigSceneTest() {
        StartShell(player);
        scene = LoadAsset<Template>(UIDigGame::kDigTemplate)->Instantiate();
        scene->SetPosition(Vec3(0, -200, 0));
        game = scene->GetInTree<DigGame>(Search::All);
        player.Step();
    }

    // Buries a model made from the template text and returns it. The game is initialised first,
    // then given the object, and the cover is recovered last. Without a background the
    // initialisation warns exactly once, and that warning is taken here so that it does not remain
    // in the log.
    Ref<Node> Buried(std::string_view xml) {
        const Ref<Node> model = Template::Parse(xml)->Instantiate();
        game->InitDigGame(nullptr, nullptr);
        EXPECT_EQ(TakeWarnings("no dig background"), 1);
        game->SetDigObj(model);
        game->RecoverData();
        return model;
    }

    // The player is declared first, so it is built before the scene and outlives the references to
    // it, members being destroyed in reverse order.
    Player player{{.scene = ""}};
    Ref<Node> scene;
    Ref<DigGame> game;
};

TEST_F(DigSceneTest, TheShareFollowsTheOpenCellsAndAllOfThemDigItAllOut) {
    Buried(R"(<Node><MeshView name="Model" mesh="find_sweet_potato"><With.ModelDig/></MeshView></Node>)");
    EXPECT_GT(game->PointCount(), 50) << "enough points for a share";
    EXPECT_FLOAT_EQ(game->Percent(), 0);
    EXPECT_FALSE(game->HaveAllDig());
    Mesh& cover = game->Cover()->OwnMesh();
    // The open cells are read from the colours of the cover's vertices. Painting every vertex in
    // the click colour stands for a complete dig, but the share changes only once it is recomputed
    // from the mesh.
    cover.SetColors(std::vector<Color>(cover.Positions().size(), DigGame::clickColor));
    game->UpdateSuccessPercent(cover);
    EXPECT_FLOAT_EQ(game->Percent(), 1);
    EXPECT_TRUE(game->HaveAllDig());
}

TEST_F(DigSceneTest, ABrokenPullLeavesWhatLiesNearTheDugPartOrOnlyTheStem) {
    const Ref<Node> plain =
        Buried(R"(<Node><MeshView name="Model" mesh="find_sweet_potato"><With.ModelDig/></MeshView></Node>)");
    const std::size_t before = plain->FindDescendant("Model")->Get<MeshView>()->GetMesh()->Triangles().size();
    game->CutDigObject();
    const std::vector<int>& kept = plain->FindDescendant("Model")->Get<MeshView>()->GetMesh()->Triangles();
    EXPECT_EQ(kept.size(), before) << "the list keeps its length";
    // Triangles that are cut away stay in the list with their indices set to 0, so the nonzero
    // entries measure what is still drawn. Of 3000 indices, fewer than 2700 may remain.
    const auto drawn = std::ranges::count_if(kept, [](int index) { return index != 0; });
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, static_cast<std::ptrdiff_t>(before) * 9 / 10) << "most of it is gone";

    // The second case starts from a new scene, because the first game has already cut its object.
    scene->Destroy();
    scene = LoadAsset<Template>(UIDigGame::kDigTemplate)->Instantiate();
    game = scene->GetInTree<DigGame>(Search::All);
    player.Step();
    const Ref<Node> stemmed = Buried(R"(
        <Node><With.ModelClick/>
          <MeshView name="Root" mesh="find_sweet_potato"><With.ModelDig/></MeshView>
          <Node name="Stem"><With.DigKeepStem/></Node>
          <Node name="Leaves"/>
        </Node>)");
    // With a part marked to be kept, the cut works on whole nodes: the marked child stays and its
    // siblings are switched off, including the one that carries the mesh.
    game->CutDigObject();
    EXPECT_FALSE(stemmed->FindDescendant("Root")->IsActive());
    EXPECT_FALSE(stemmed->FindDescendant("Leaves")->IsActive());
    EXPECT_TRUE(stemmed->FindDescendant("Stem")->IsActive());
    EXPECT_TRUE(stemmed->IsActive());
}

}  // namespace
}  // namespace tide
