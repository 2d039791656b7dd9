/*
 * Tests grass cutting in a small room built for the purpose, then the layouts that place the grass
 * and the format they are saved in. Plants are set down first and handed to the real input object,
 * and taps or drags reach them through the camera's ray. Each cut sends its cost as a message,
 * which the fixture takes from a bare world in place of a running level, so the number of
 * messages, the power and the cut plants must agree. The layout tests read the configuration and
 * check that finds are well covered.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/events/event_manager.h"
#include "level/battle_event.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "minigames/grass/check_grass_shelter.h"
#include "minigames/grass/grass_state.h"
#include "minigames/grass/load_grass.h"
#include "minigames/grass/player_input.h"
#include "minigames/grass/show_shelter_manager.h"
#include "platform/format.h"
#include "support/heard.h"
#include "support/player.h"
#include "support/shell.h"
#include "support/tables.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using testing::ElementsAre;

// What one of the plants set down here costs: three cuts take 200 down to 185.
constexpr int kPlantCost = 5;
constexpr int kScene = 1001;

/// A room of beach with a camera as a level has it, the real plants and input object, and a bare level world that
/// takes the cuts' costs as the level does.
class GrassTest : public testing::Test, public Object {
protected:
    // The shell and its constants come first, then the windows and the procedure, then the room.
    // The world's power is set to the same 200 that the HUD is opened with.
    GrassTest() {
        StartShell(player, [] { SetConstants("StagePower4,10"); });
        UITools::OpenWindow<UITips>();
        const Ref<UIMain> hud = UITools::OpenWindow<UIMain>(UIMain::Setup{.sceneId = kScene, .power = 200});
        FsmManager::Instance()->Transition(Procedure::kTown);
        // The ground box is 0.02 thick and centred at -0.01, so its upper face lies exactly at
        // height 0, where the plants stand and where GroundBehind ends its ray.
        m_stage = Template::Parse(R"(
            <Node>
              <Camera tag="MainCamera" pos="0 2 0" rot="148 0 -180" fieldOfView="40" near="0.3" far="40"/>
              <Node name="Ground" tag="Ground"><With.BoxCollider size="20 0.02 20" center="0 -0.01 0"/></Node>
            </Node>)")
                      ->Instantiate();
        m_world->Power = 200;
        // The upper right corner has the smaller x and z: the room reaches from -1 to 1 across and
        // from -1.5 back to -4.4 in depth, away from the camera.
        m_world->gridUpperRight = {-1, 0, -4.4f};
        m_world->gridLowerLeft = {1, 0, -1.5f};
        EventManager::Instance()->AddListener(this, &GrassTest::Charge);
        // The counter is optional so that it begins to listen here, once the shell has been
        // started, and not when the members are built.
        m_costs.emplace();
        player.WaitUntil([&] { return hud->IsInitFinished(); }, "the HUD");
    }

    // Plants are kept in the order in which they are set down, and Cut() answers in that order.
    // They have to be set down before StartInput hands the list on.
    Ref<Node> Plant(Vec3 at) {
        const Ref<Node> plant = LoadAsset<Template>("Entity/Grass/PaintPrefab/PlantRoot/Blades")->Instantiate();
        plant->SetPosition(at);
        m_plants.push_back(plant);
        return plant;
    }

    /// Lays the input object on the player's root, which in this room is the origin, and hands it the plants.
    Ref<PlayerInput> StartInput() {
        const Ref<PlayerInput> input = LoadAsset<Template>("Grass/GrassInput")->Instantiate()->Get<PlayerInput>();
        input->InitGrassList(m_plants, m_world.get());
        // The input object gets two frames before the first press of a test.
        player.Step(2);
        return input;
    }

    static Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
    /// The top of a plant, where a finger meets its grass first.
    static Vec2 TopOf(const Ref<Node>& plant) { return OnScreen(plant->Position() + Vec3(0, 0.2f, 0)); }

    /// Where the ray from the camera through that point meets the ground.
    static Vec3 GroundBehind(Vec3 point) {
        const Vec3 eye = Camera::Main()->GetNode().Position();
        return eye + (point - eye) * (eye.y / (eye.y - point.y));
    }

    /// Which plants of `m_plants` have been cut, in order.
    std::vector<bool> Cut() const {
        std::vector<bool> cut;
        for (const Ref<Node>& plant : m_plants) cut.push_back(plant->Get<GrassState>()->HaveDestroy());
        return cut;
    }

    // The bare world does not take the costs itself, so without this listener its power would
    // never fall and no threshold would be reached.
    void Charge(const BattleEvent::CommonChangePower& message) { m_world->Power -= message.changePower; }

    Player player{{.scene = ""}};
    std::unique_ptr<GameWorld> m_world = std::make_unique<GameWorld>();
    PlayerInput::GrassList m_plants;
    Ref<Node> m_stage;
    std::optional<Heard<BattleEvent::CommonChangePower>> m_costs;
};

TEST_F(GrassTest, ATapCutsThePlantsWithinItsRadiusOfTheGroundPointOnly) {
    // The room ends just behind the tapped plant, but a tap cut takes whatever lies within its radius.
    m_world->gridUpperRight.z = -2.95f;
    const Ref<Node> tapped = Plant({0, 0, -2.8f});
    // The finger's ray goes on behind the tapped plant to the ground, where the radius is centred.
    Plant({0.2f, 0, -3.05f});
    Plant({-0.15f, 0, -3.2f});
    // From the ground point at z = -3.11 this plant is about 0.71 away and the next one 0.69,
    // while the three before them lie within 0.31. The radius has to fall between these.
    Plant({0.7f, 0, -3.0f});
    Plant({0, 0, -3.8f});
    const Ref<Node> sickle = StartInput()->GetNode().FindDescendant("Sickle");
    const Vec3 rest = sickle->LocalPosition();
    player.Tap(TopOf(tapped));
    // The sickle is looked at in the middle of its swing; by the end of the second wait it must be
    // back at rest.
    player.Wait(0.4);
    EXPECT_LT(glm::distance(sickle->Position(), GroundBehind(tapped->Position() + Vec3(0, 0.2f, 0))), 0.01f)
        << "the sickle swung to the ground point";
    player.Wait(1.1);
    EXPECT_LT(glm::distance(sickle->LocalPosition(), rest), 1e-3f) << "and went back";
    EXPECT_THAT(Cut(), ElementsAre(true, true, true, false, false));
    EXPECT_EQ(m_costs->Count(), 3);
    EXPECT_EQ(m_world->Power, 200 - 3 * kPlantCost);

    player.Tap(TopOf(tapped));  // the stubble is no grass, and nothing is charged twice
    player.Wait(1.5);
    EXPECT_EQ(m_costs->Count(), 3);
}

TEST_F(GrassTest, ATapWithNoPlantInRangeStillCutsTheTappedOne) {
    // Tall enough that the ray meets it far in front of the ground point.
    const Ref<Node> tapped = Plant({0, 0, -2.2f});
    tapped->SetLocalScale(Vec3(1, 3, 1));
    Plant({0.8f, 0, -2.2f});
    StartInput();
    player.Tap(OnScreen(tapped->Position() + Vec3(0, 0.6f, 0)));
    player.Wait(1.5);
    EXPECT_THAT(Cut(), ElementsAre(true, false));
}

TEST_F(GrassTest, AHeldPressCutsAlongItsPathWithinTheRoomOnly) {
    const Ref<Node> first = Plant({0.5f, 0, -2.6f});
    const Ref<Node> second = Plant({0, 0, -2.6f});
    // At z = -4.9 this plant lies behind the room's end at -4.4. The finger does reach it, and it
    // must stay all the same. The last plant is inside the room but off the finger's path.
    const Ref<Node> beyondTheRoom = Plant({-0.3f, 0, -4.9f});
    const Ref<Node> aside = Plant({0.3f, 0, -3.6f});
    const Ref<Node> sickle = StartInput()->GetNode().FindDescendant("Sickle");
    player.Press(OnScreen({0.45f, 0, -3.2f}));  // on the sand: the hold starts only on grass
    player.MoveTo(TopOf(first), 0.2);
    // The finger came from the sand, so the hold is counted from its arrival on the plant, and
    // twelve frames are enough to complete it.
    player.Step(12);
    EXPECT_THAT(Cut(), ElementsAre(true, false, false, false)) << "after the hold of 0.3 s on grass";
    player.MoveTo(TopOf(second), 0.3);
    // Over the stubble of the plant just cut, the finger's ray meets the ground.
    EXPECT_LT(glm::distance(sickle->Position(), GroundBehind(second->Position() + Vec3(0, 0.2f, 0))), 0.01f)
        << "the sickle follows the finger";
    player.MoveTo(TopOf(beyondTheRoom), 0.4);
    player.Release();
    player.Wait(1);
    EXPECT_THAT(Cut(), ElementsAre(true, true, false, false));
    EXPECT_EQ(m_world->Power, 200 - 2 * kPlantCost);
}

TEST_F(GrassTest, CuttingStopsAtThePowerThreshold) {
    // A tap: 22 -> 17 -> 12 -> 7, and the fourth plant in range stays.
    m_world->Power = 22;
    const Ref<Node> tapped = Plant({0, 0, -2.8f});
    // All three stand close to the ground point of the tap, so it is the power and not the
    // distance that saves the fourth plant.
    for (const float x : {0.1f, -0.1f, 0.2f}) Plant({x, 0, -3.05f});
    StartInput();
    player.Tap(TopOf(tapped));
    player.Wait(1.5);
    EXPECT_EQ(m_costs->Count(), 3);
    EXPECT_EQ(m_world->Power, 7);
    EXPECT_TRUE(player.IsShown("UIPowerDialog")) << "at the end of the tap cut";
    // The dialog is closed before the next press, which must open it anew to count.
    player.TapWhenReady("BtnPowerClose");

    // At or below the threshold a press opens the dialog and cuts nothing, on grass or on the sand.
    for (const Vec2& press : {TopOf(m_plants.back()), OnScreen({-0.5f, 0, -2.2f})}) {
        player.Tap(press);
        player.Wait(1);
        EXPECT_EQ(m_costs->Count(), 3);
        EXPECT_TRUE(player.IsShown("UIPowerDialog"));
        player.TapWhenReady("BtnPowerClose");
    }
}

TEST_F(GrassTest, ADragStopsAfterTheCutThatReachesTheThreshold) {
    // The power runs 17, 12, 7: at 12 the second plant may still be cut, at 7 the third may not.
    m_world->Power = 17;
    const std::vector<Ref<Node>> row = {Plant({0.5f, 0, -2.6f}), Plant({0.2f, 0, -2.6f}), Plant({-0.1f, 0, -2.6f})};
    StartInput();
    player.Press(TopOf(row[0]));
    player.Step(12);
    player.MoveTo(TopOf(row[1]), 0.3);
    // The finger is still down and passes over the third plant, but the drag has already been
    // ended by the cut before it.
    player.MoveTo(TopOf(row[2]), 0.3);
    EXPECT_THAT(Cut(), ElementsAre(true, true, false));
    EXPECT_EQ(m_world->Power, 7);
    EXPECT_TRUE(player.IsShown("UIPowerDialog"));
    EXPECT_FALSE(PlayerInput::IsDrag());
}

TEST_F(GrassTest, APlantHidesAFindBehindItOrUnderItsFoot) {
    // Makes a find as a box of its own with the given tag, so that place and tag can be varied
    // separately.
    const auto find = [](Vec3 at, const char* tag) {
        const Ref<Node> node =
            Template::Parse(Format(R"(<Node tag="{0}"><With.BoxCollider size="0.3 0.24 0.3"/></Node>)", tag))
                ->Instantiate();
        node->SetPosition(at);
        return node;
    };
    const Ref<Node> plant = Plant({0, 0, -2.8f});
    const Ref<Node> nearer = Plant({0.6f, 0, -2.8f});
    const Ref<Node> untagged = Plant({-0.6f, 0, -2.8f});
    find({0.6f, 0, -2.55f}, "CanBePicked");  // in front of its plant and outside its foot: seen
    // This one lies behind its plant like a hidden find, but its tag does not make it something to
    // pick, so the plant hides nothing.
    find({-0.6f, 0, -2.95f}, "Untagged");
    const Ref<Node> behind = find({0.05f, 0, -2.98f}, "CanBePicked");
    // The plants look for what they hide while frames run, with no input object needed.
    player.Step(3);
    const auto shelter = [](const Ref<Node>& of) {
        return of->Get<GrassState>()->GetNode().GetInTree<CheckGrassShelter>();
    };
    EXPECT_EQ(shelter(plant)->Sheleter(), behind);
    EXPECT_FALSE(shelter(nearer)->HaveShelter());
    EXPECT_FALSE(shelter(untagged)->HaveShelter());
}

TEST_F(GrassTest, NoPressIsTakenOverTheHudOrWhileTheLevelIsBusy) {
    const Ref<Node> tapped = Plant({0, 0, -2.8f});
    const Ref<PlayerInput> input = StartInput();
    // A press over a HUD button yields an object and so is not for the grass; over the plant
    // nothing is in the way.
    EXPECT_TRUE(input->GetFirstPickObject(Target("UIMain/BtnExit").ShownPoint()));
    EXPECT_FALSE(input->GetFirstPickObject(TopOf(tapped)));
    m_world->IsMoving = true;
    player.Tap(TopOf(tapped));
    player.Wait(1.5);
    // The flag is cleared before the procedure changes, so the second tap is refused for the
    // procedure alone.
    m_world->IsMoving = false;
    FsmManager::Instance()->Transition(Procedure::kMain);
    player.Tap(TopOf(tapped));
    player.Wait(1.5);
    EXPECT_THAT(Cut(), ElementsAre(false));
}

TEST(GrassLayouts, AreBakedFromTheirReadableFormAndNoneIsNone) {
    Player player{{.scene = ""}};
    StartShell(player);
    const std::optional<PaintData> layout = LoadGrass::LoadGrassData("SampleBeach");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Count(), 13) << "a patch of 11 and two plants";
    // The layout is a set of parallel lists, where one index gives the name, place, rotation and
    // scale of the same plant. The last entry is checked across all four.
    EXPECT_EQ(layout->m_objectNameList.back(), "Flowers");
    EXPECT_EQ(layout->m_positionList.back(), Vec3(0.5f, 0, -3.9f));
    EXPECT_NEAR(ToEuler(layout->m_rotationList.back()).y, 120, 1e-3);
    EXPECT_EQ(layout->m_localScaleList.back(), Vec3(0.9f));
    for (int i = 0; i < 11; ++i) {
        const Vec3 at = layout->m_positionList[i];
        // The eleven plants of the patch must lie within 0.28 of its centre, measured flat on the
        // ground. The small addition allows for rounding.
        EXPECT_LE(glm::distance(Vec2(at.x, at.z), Vec2(0.22f, -3.2f)), 0.28f + 1e-4f);
        // Every name has to lead to a template that loads, or the plant could not be set down.
        EXPECT_TRUE(TryLoadAsset<Template>("Entity/Grass/PaintPrefab/PlantRoot/" + layout->m_objectNameList[i]));
    }
    EXPECT_FALSE(LoadGrass::LoadGrassData("NoSuchScene"));
    EXPECT_FALSE(LoadGrass::LoadGrassData(""));
}

TEST(GrassLayouts, CoverTheFindsThatTheFirstTwoGuidesCutGrassFor) {
    Player player{{.scene = ""}};
    StartShell(player);
    for (const auto& [levelId, poolId] : {std::pair{1001, 10102}, std::pair{1002, 10201}}) {
        SCOPED_TRACE(levelId);
        // Each scene of the level has to have a layout of its own, and each has to cover every
        // find of the pool, not just one of them.
        for (const int sceneId : CfgLevel::Get(levelId).SceneIds) {
            const std::optional<PaintData> layout = LoadGrass::LoadGrassData(CfgScene::Get(sceneId).VegetationRes);
            ASSERT_TRUE(layout);
            int finds = 0;
            for (const CfgEventpoolTable& pool : CfgEventpool::Rows()) {
                if (pool.Poolid != poolId) continue;
                ++finds;
                const Vec3 find = pool.Pos.ToVector3();
                int around = 0;
                for (const Vec3& plant : layout->m_positionList) {
                    // Height is left out of the distance, so only the plants standing round the
                    // find on the ground are counted.
                    if (glm::distance(Vec2(plant.x, plant.z), Vec2(find.x, find.z)) < 0.3f) ++around;
                }
                EXPECT_GE(around, 8) << "plants round the find of pool " << poolId;
            }
            // Without this check a pool number that matches no row would let the test pass without
            // having looked at any find.
            EXPECT_GT(finds, 0);
        }
    }
}

TEST(GrassSave, KeepsTheLayoutUnderItsKeyAndRefusesDamage) {
    PaintData data;
    data.Add("Bush", {0.5f, 0, -3}, FromEuler({0, 30, 0}), Vec3(1.2f));
    data.Add("Blades", {-0.5f, 0, -2}, FromEuler({0, 0, 0}), Vec3(0.8f));
    // The layout is written to bytes and read back. Names, order and scales must return exactly,
    // while the rotation is compared with a tolerance because it is turned into angles again.
    const std::string bytes = GrassSave::Write(data);
    const std::optional<PaintData> read = GrassSave::Read(bytes);
    ASSERT_TRUE(read);
    EXPECT_THAT(read->m_objectNameList, ElementsAre("Bush", "Blades"));
    EXPECT_EQ(read->m_positionList[0], Vec3(0.5f, 0, -3));
    EXPECT_NEAR(ToEuler(read->m_rotationList[0]).y, 30, 1e-3);
    EXPECT_EQ(read->m_localScaleList[1], Vec3(0.8f));
    // Data that breaks off three bytes early is reported by an exception, as is text that was
    // never a layout; neither comes back as an empty or partial result.
    EXPECT_THROW(GrassSave::Read(bytes.substr(0, bytes.size() - 3)), std::runtime_error);
    EXPECT_THROW(GrassSave::Read("nonsense"), std::runtime_error);
}

}  // namespace
}  // namespace tide
