/*
 * Bakes .grass texts and checks both outcomes: a good layout loads back as parallel lists of
 * positions, scales and rotations, and a bad one yields a single mistake that names its place. The
 * plant file is baked along with the layout because plant names are looked up under PlantRoot.
 */
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "minigames/grass/load_grass.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class GrassLayoutBake : public BakeFixture {
protected:
    static constexpr const char* kPlant = "Entity/Grass/PaintPrefab/PlantRoot/Blades.xml";
};

TEST_F(GrassLayoutBake, SpreadsPatchesAndPlacesPlants) {
    ASSERT_THAT(MistakesOf({{kPlant, "<Node/>"},
                            {"GrassProgram/Meadow.grass",
                             "# a clump and one more\npatch 1 -3 0.5 4 seed=9 scale=0.8-1.2\nplant Blades 0 -2 "
                             "turn=90 scale=1.5"}}),
                IsEmpty());
    const std::optional<PaintData> layout = LoadGrass::LoadGrassData("Meadow");
    ASSERT_TRUE(layout);
    // The lists follow the order of the lines: the patch fills 0 to 3 and the single plant is 4.
    // The count must hold before the lists are indexed.
    ASSERT_EQ(layout->Count(), 5);
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = layout->m_positionList[i];
        // The patch has its centre at x 1, z -3 and a radius of 0.5; the margin allows for float
        // rounding.
        EXPECT_LE(glm::distance(Vec2(at.x, at.z), Vec2(1, -3)), 0.5f + 1e-4f);
        EXPECT_EQ(at.y, 0);
        EXPECT_THAT(layout->m_localScaleList[i].x, AllOf(testing::Ge(0.8f), testing::Le(1.2f)));
    }
    EXPECT_NE(layout->m_positionList[0], layout->m_positionList[1]);
    EXPECT_EQ(layout->m_positionList[4], Vec3(0, 0, -2));
    EXPECT_EQ(layout->m_localScaleList[4], Vec3(1.5f));
    EXPECT_NEAR(ToEuler(layout->m_rotationList[4]).y, 90, 1e-3);
}

TEST_F(GrassLayoutBake, MistakesNameTheirLine) {
    struct Case {
        std::string path;
        std::string text;
        std::string place;
        std::string cause;
    };
    const Case cases[] = {
        {"GrassProgram/A.grass", "plant Blades 0 0\npatch 0 0 0.3 nine", "GrassProgram/A.grass:2", "not a number"},
        {"GrassProgram/A.grass", "plant Blades 0 0 sway=3", "GrassProgram/A.grass:1", "unknown option \"sway\""},
        {"GrassProgram/A.grass", "bush 0 0", "GrassProgram/A.grass:1", "begins with"},
        {"GrassProgram/A.grass", "\nplant Gone 0 0", "GrassProgram/A.grass:2", "PlantRoot/Gone"},
        {"GrassProgram/A.grass", "# nothing", "GrassProgram/A.grass", "without plants"},
        {"Meadows/A.grass", "plant Blades 0 0", "Meadows/A.grass", "GrassProgram"},
    };
    for (const auto& [path, text, place, cause] : cases) {
        EXPECT_THAT(MistakesOf({{kPlant, "<Node/>"}, {path, text}}),
                    ElementsAre(AllOf(StartsWith(place + ": "), HasSubstr(cause))))
            << text;
    }
}

}  // namespace
}  // namespace tide
