/*
 * Bakes .models recipes and checks the meshes that come out by measuring them: enclosed volume,
 * neighbours, colours, size and position. The volume is the main tool, as one signed number shows
 * wrong size, wrong winding and larger holes. Faulty recipes must instead give one mistake with
 * its line.
 */
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "engine/render/mesh.h"

namespace tide {
namespace {

using Models = BakeFixture;

/// Negative when the triangles face inwards, and too small when the surface has a hole.
float VolumeOf(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, and the signed volumes are added up. On a
    // closed surface the parts outside the shape cancel, so the origin may lie anywhere.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.Positions()[mesh.Triangles()[i + k]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Models, SolidShapesAreClosedAndFaceOutwards) {
    // The expected volumes follow from the sizes: a ball of size 2 has radius 1 and 4.19, a cone
    // of radius 1 and height 3 has 3.14, and a tube of radius 0.1 and length 100 has 3.14 as well.
    // The scale of -1 mirrors a box, which must still face outwards. The Row uses m0, so the first
    // case must stay the box of volume 6: 3 x 6 = 18.
    const std::pair<std::string, float> cases[] = {
        {R"(<Box size="1 2 3"/>)", 6},
        {R"(<Box size="2" bevel="0.01" scale="-1 1 1" flat="true"/>)", 8},
        {R"(<Ball size="2" sides="48"/>)", 4.19f},
        {R"(<Lathe profile="0 0, 1 0, 0 3" sides="48"/>)", 3.14f},
        {R"(<Lathe profile="0 0, 1 0, 0 3" sides="48" stripes="true" color="#ff0000, #ffffff"/>)", 3.14f},
        {R"(<Tube path="0 0 0, 100 0 0" radius="0.1" sides="48"/>)", 3.14f},
        {R"(<Row count="3" step="2 0 0"><Use model="m0"/></Row>)", 18},
    };
    std::string recipes;
    int index = 0;
    for (const auto& [shape, volume] : cases) recipes += fmt::format(R"(<Model name="m{}">{}</Model>)", index++, shape);
    Write({{"Models/a.models", "<Models>" + recipes + "</Models>"}});
    ASSERT_THAT(Bake().mistakes, testing::IsEmpty());

    index = 0;
    for (const auto& [shape, volume] : cases) {
        const Asset<Mesh> mesh = LoadAsset<Mesh>(fmt::format("m{}", index++));
        // Round shapes are polygons and fall a little short: with 48 sides the circle's area is
        // about 3.133 instead of 3.142, well within the 2 percent.
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.02f) << shape;
        // A small gap could hide in that tolerance, so the neighbours are checked as well.
        EXPECT_THAT(mesh->Neighbours(), testing::Not(testing::Contains(-1))) << shape;
    }
}

TEST_F(Models, AStripedLatheGivesEachSideOneColourInTurn) {
    Write({{"Models/a.models", R"(<Models><Model name="parasol">
        <Lathe profile="1 0, 0 0.3" sides="8" stripes="true" flat="true" color="#ff0000, #ffffff"/>
      </Model></Models>)"}});
    ASSERT_THAT(Bake().mistakes, testing::IsEmpty());
    const Asset<Mesh> mesh = LoadAsset<Mesh>("parasol");
    // The profile ends on the axis, so each of the 8 sides is a single triangle.
    ASSERT_EQ(mesh->Triangles().size(), 8u * 3);
    int red = 0;
    for (std::size_t i = 0; i < mesh->Triangles().size(); i += 3) {
        const auto colour = [&](std::size_t k) { return mesh->Colors()[mesh->Triangles()[i + k]]; };
        EXPECT_EQ(colour(0), colour(1)) << i / 3;
        EXPECT_EQ(colour(0), colour(2)) << i / 3;
        // Red has no green and white has it in full, so the green channel tells them apart.
        red += colour(0).g < 0.5f;
    }
    EXPECT_EQ(red, 4);
}

TEST_F(Models, AListIsInflatedAndOneIconMayDiffer) {
    // The melon is named by its own line and also by the list; its own line decides, giving it
    // size 2 where the list says 1.
    Write({{"Icons/finds.icons", "orange 🍊\nmelon 🍉\n"}, {"Models/finds.models", R"(<Models>
               <Inflate icon="Icons/melon" size="2" lean="0" centred="true" shadow="0.9"/>
               <Inflate list="Icons/finds" size="1" lean="0"/>
           </Models>)"}});
    ASSERT_THAT(Bake().mistakes, testing::IsEmpty());

    const Asset<Mesh> orange = LoadAsset<Mesh>("orange");
    // The size is that of the longer side, so half of 1 is 0.5. Without "centred" the mesh stands
    // on y = 0, which puts its centre at half its height.
    EXPECT_NEAR(std::max(orange->HalfSize().x, orange->HalfSize().y), 0.5f, 0.01f);
    EXPECT_NEAR(orange->Centre().y, orange->HalfSize().y, 0.01f);
    EXPECT_GT(VolumeOf(*orange), 0.1f);
    EXPECT_EQ(orange->GetMaterial().surface, Surface::Cutout);
    ASSERT_TRUE(orange->GetMaterial().texture);

    const Asset<Mesh> melon = LoadAsset<Mesh>("melon");
    EXPECT_NEAR(std::max(melon->HalfSize().x, melon->HalfSize().y), 1, 0.01f);
    EXPECT_NEAR(glm::length(melon->Centre()), 0, 0.01f);
    EXPECT_EQ(melon->GetMaterial().Get(Material::kShadow), 0.9f);
}

TEST_F(Models, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Model name="a"><Blob/></Model>)", "no shape <Blob>"},
        {R"(<Model name="a"><Ball radius="1"/></Model>)", "radius"},
        {R"(<Model name="a"><Ball sides="0"/></Model>)", "steps"},
        {R"(<Model name="a"><Tube radius="1"/></Model>)", "two points"},
        {R"(<Model name="a"><Use model="a"/></Model>)", "uses itself"},
        {R"(<Model name="a" texture="Textures/none"><Ball/></Model>)", "Textures/none"},
        {R"(<Inflate icon="Icons/none"/>)", "no picture"},
        {R"(<Inflate list="Icons/none"/>)", "no icon list"},
    };
    for (const auto& [recipe, cause] : cases) {
        EXPECT_THAT(
            MistakesOf({{"Models/a.models", "<Models>\n" + recipe + "\n</Models>"}}),
            testing::ElementsAre(testing::AllOf(testing::StartsWith("Models/a.models:2:"), testing::HasSubstr(cause))));
    }
}

}  // namespace
}  // namespace tide
