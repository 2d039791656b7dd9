/*
 * Bakes small worlds around a .level recipe, then either reads the result back through config
 * tables and assets or looks for the expected mistakes. World supplies the tables and assets that
 * a recipe refers to, and tests vary the recipe or replace single files in the map. Table rows are
 * read only after a bake without mistakes and a call to LoadTables. Ids grow in steps of 100:
 * level 1001 has spawns from 100101, and pool 10150 has its first entry at 1015001.
 */
#include "bake/levels/level_recipe.h"

#include <cmath>

#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "data/config/level_tables.h"
#include "engine/assets/asset.h"
#include "engine/scene/template.h"
#include "support/tables.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LevelRecipeBake = BakeFixture;
using Files = std::map<std::string, std::string>;

/// A level 1001 that needs two conches, and all that a recipe refers to.
Files World(const std::string& recipe) {
    // Some rows are here to be refused: treasure has Price 0, event 8 costs 10 or -1 and so has no
    // free option, and event 9 leads to effects 3 and 4, an award of Object 13 and a power change
    // of 0. Level 1002 has no target, so a single pin is enough for it.
    return {
        {"x/Config/Object.csv",
         "Id,Group,Name,Icon,Res,Bag_res,Price,InBag,Size,Type\n"
         "11,1,海螺,conch,/Conch,conch,5,1,1,1\n"
         "12,2,海星,starfish,/Conch,conch,5,1,1,1\n"
         "13,1,金海螺,gold_conch,/Conch,conch,50,1,4,1\n"
         "14,3,漂流瓶,bottle,/Conch,,0,2,1,1\n"
         "15,4,无价之宝,treasure,/Conch,conch,0,1,1,1\n"},
        {"x/Config/Level.csv",
         "Id,ChapterId,SceneIds,Target1,TargetName1,TargetNum1\n1001,1,1001,1,海螺,2\n1002,1,1002\n"},
        {"x/Config/Chapter.csv", "Id\n1\n"},
        {"x/Config/Specialevent.csv",
         "Id,CostGold01,Options01,CostGold02,Options02\n7,0,1,-1,2\n8,10,1,-1,2\n9,0,3,0,4\n"},
        {"x/Config/Specialeventeffect.csv", "Id,EventType,Param01,Param02\n1,3,50,0\n2,10,0,0\n3,8,13,1\n4,2,0,0\n"},
        {"x/UITexture/IconSeafood/finds.icons",
         "conch @dot\nstarfish @dot\ngold_conch @dot\nbottle @dot\ntreasure @dot\n"},
        {"x/Sprites/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>"},
        {"x/Entity/Conch.xml", "<Node/>"},
        {"x/Entity/BagEntity/conch.xml", "<Node/>"},
        {"x/Themes/Beach.xml", "<Part columns='1' rows='1' ponds=''><Node name='Beach${columns}x${rows}'/></Part>"},
        {"x/Audio/Music/Beach.txt", "a tune"},
        {"x/Entity/Grass/PaintPrefab/PlantRoot/Blades.xml", "<Node/>"},
        {"x/Entity/Grass/PaintPrefab/PlantRoot/Flowers.xml", "<Node/>"},
        {"x/Entity/Grass/PaintPrefab/PlantRoot/Bush.xml", "<Node/>"},
        {"x/Fishing/Water.xml", "<Part areaID='1' gx='0' gy='0' x='0' z='0'><Node name='Water${areaID}'/></Part>"},
        {"x/Levels/1001.level", recipe},
    };
}

TEST_F(LevelRecipeBake, LaysARecipeOutIntoTheRowsAndTheSceneOfItsLevel) {
    Write(
        World("# Two conches, one of them pinned under grass up the beach.\n"
              "level 1001\n"
              "theme Beach\n"
              "rooms 2 2\n"
              "start 1 0\n"
              "bag 15\n"
              "seed 3\n"
              "pin conch in 0 1 at 0.2 3 pool 10150 grass\n"
              "scatter 3 of 11 starfish:3 first\n"
              "pin 11 in 1 1 at -0.3 2 num 2\n"
              "pin starfish in 1 1 at 0.3 3 later\n"));
    // A failed bake must stop the test here, since the reads below rely on its rows.
    ASSERT_THAT(Bake().mistakes, IsEmpty());
    LoadTables();

    const CfgSceneTable& scene = CfgScene::Get(1001);
    EXPECT_THAT(scene.Music, ElementsAre("Beach"));
    EXPECT_EQ(scene.Res, "Level1001");
    EXPECT_EQ(scene.VegetationRes, "Level1001");
    EXPECT_EQ(scene.RoomNum, (VectorI3{2, 2, 0}));
    EXPECT_EQ(scene.StartPoint, (VectorI3{1, 0, 0}));
    EXPECT_EQ(scene.BagNumber, 15);
    EXPECT_NE(TryLoadAsset<AssetBase>("Scene/Level1001"), nullptr);
    EXPECT_NE(TryLoadAsset<AssetBase>("GrassProgram/Level1001"), nullptr);

    // A spawn holds one pool for the first visit and one for later visits, with 0 for none:
    // "first" on the scatter clears EventPool, and "later" on the last pin clears FirstPool. Pools
    // without a given number are counted on in recipe order, so the scatter takes 10103 to 10105
    // and the last two pins 10106 and 10107; the named 10150 uses up none of them.
    std::vector<std::tuple<int, int, int>> spawns;
    for (const CfgSpawnTable& spawn : CfgSpawn::Rows()) spawns.emplace_back(spawn.Id, spawn.FirstPool, spawn.EventPool);
    // The pools that the first level's guide looks for go only to pins that name them.
    EXPECT_THAT(spawns, ElementsAre(std::tuple{100101, 10150, 10150}, std::tuple{100102, 10103, 0},
                                    std::tuple{100103, 10104, 0}, std::tuple{100104, 10105, 0},
                                    std::tuple{100105, 10106, 10106}, std::tuple{100106, 0, 10107}));

    // Room (x, y) lies at (-2x, 0, -3y), and "right" on the screen is -x.
    const CfgEventpoolTable& pinned = CfgEventpool::Get(1015001);
    EXPECT_EQ(pinned.Poolid, 10150);
    EXPECT_EQ(pinned.Objectid, 11);
    // Room 0 1 lies at z -3, so a spot 0.2 to the right and 3 m ahead becomes x = -0.2 and z = -3
    // - 3 = -6.
    EXPECT_FLOAT_EQ(pinned.Pos.x, -0.2f);
    EXPECT_FLOAT_EQ(pinned.Pos.z, -6.0f);
    EXPECT_EQ(CfgEventpool::TryFind(1010602), nullptr) << "a pin has one entry";
    EXPECT_EQ(CfgEventpool::Get(1010601).Num, 2);

    // The scatter draws 11 or starfish at three spots of the start room, clear of each other.
    std::vector<VectorF3> spots;
    // The entries of a pool follow the order of the names in the scatter line: 1 is Object 11 and
    // 2 is the starfish, whose ":3" becomes its weight. Both entries share one spot, so whichever
    // is drawn appears at the same place.
    for (const int pool : {10103, 10104, 10105}) {
        const CfgEventpoolTable& conch = CfgEventpool::Get(pool * 100 + 1);
        const CfgEventpoolTable& starfish = CfgEventpool::Get(pool * 100 + 2);
        EXPECT_EQ(conch.Objectid, 11);
        EXPECT_EQ(starfish.Objectid, 12);
        EXPECT_EQ(starfish.Weight, 3);
        EXPECT_EQ(conch.Pos, starfish.Pos);
        // The start room is 1 0, whose middle lies at x = -2.
        EXPECT_LE(std::abs(conch.Pos.x + 2), 0.5f);
        EXPECT_TRUE(conch.Pos.z <= -1.7f && conch.Pos.z >= -4.2f) << conch.Pos.z;
        // Only spots of earlier pools are in the list here; the current one is added afterwards,
        // or it would fail against itself at distance 0.
        for (const VectorF3& other : spots) EXPECT_GE(std::hypot(other.x - conch.Pos.x, other.z - conch.Pos.z), 0.34f);
        spots.push_back(conch.Pos);
    }
}

TEST_F(LevelRecipeBake, PutsWatersInTheSceneKeepsFindsClearOfThemAndSaysHowOftenABoxHoldsSomething) {
    // With no start line, the scatter and the water that name no room go to room 0 0. Water 1
    // therefore limits the finds there and also those in room 0 1 behind it.
    Write(
        World("level 1001\ntheme Beach\nrooms 2 2\nseed 5\nwater 1\nwater 2 in 1 0\n"
              "scatter 4 of conch\npin 11 in 1 0 at 0 2 pool 10150\npin 12 in 1 0 at 0.2 2 on 10150 chance 30\n"
              "scatter 4 of conch in 0 1\n"));
    ASSERT_THAT(Bake().mistakes, IsEmpty());
    LoadTables();
    EXPECT_NE(TryLoadAsset<AssetBase>("Scene/Level1001"), nullptr);
    for (const CfgEventpoolTable& pool : CfgEventpool::Rows()) {
        SCOPED_TRACE(pool.Id);
        // -3 parts the two rows of rooms. With the 2.9 m and 2.7 m that the mistakes in the next
        // test quote, finds in the front row reach z = -2.9 at most, and those in room 0 1 start
        // at -3 - 2.7 = -5.7.
        if (pool.Pos.z < -3) {
            EXPECT_LE(pool.Pos.z, -3 - kSpotBeyondWater + 0.001f) << "a water reaches into the room beyond";
        } else {
            EXPECT_GE(pool.Pos.z, -kSpotBeforeWater - 0.001f) << "a water fills the back of its room";
        }
        // "chance 30" arrives as PRNum 30, and a find without a chance gets 100.
        EXPECT_EQ(pool.PRNum, pool.Objectid == 12 ? 30 : 100);
    }
    // "on 10150" is kept as the pool that the starfish belongs to.
    EXPECT_EQ(CfgEventpool::First(&CfgEventpoolTable::Objectid, 12)->Belong, 10150);
}

TEST_F(LevelRecipeBake, NamesTheLineOfAMistakeInARecipe) {
    const std::string head = "level 1001\ntheme Beach\nrooms 2 1\n";
    // Where the same lines appear twice, one bake reports two mistakes and each case looks for one
    // of them. Event 5 is missed in the recipe and again in row 1010401, which is entry 1 of pool
    // 10104; event 9 is refused once for each of its two options. Task 1 needs two conches on the
    // first visit and on later ones, and neither a scatter that may draw a starfish nor a
    // gold_conch counts as a promised conch.
    const struct {
        std::string lines;
        std::string mistake;
    } cases[] = {
        // Dangling rows and references.
        {"pin crab at 0 2", "1001.level:4: no object has the icon crab"},
        {"pin 99 at 0 2", "1001.level:4: there is no Object 99"},
        {"pin conch at 0 2\npin conch at 0 3 event 5", "1001.level:5: there is no Specialevent 5"},
        {"pin conch at 0 2\npin conch at 0 3 event 5", "1001.level:5: row 1010401, column SpecialEventId: there is no"},
        {"pin conch in 2 0 at 0 2", "1001.level:4: room 2 0 lies outside the 2 x 1 rooms"},
        {"pin conch at 0.8 2", "1001.level:4: a spot must lie within 0.5 m of the middle"},
        {"pin conch at 0 2 pool 5\npin conch at 0 3 pool 5", "1001.level:5: pool 5 is given twice"},
        {"scatter 30 of conch", "1001.level:4: room 0 0 has no clear spot left"},
        {"rooms 4 1\npin conch at 0 2", "1001.level:4: the themes lay out ground for at most 3 x 3 rooms"},
        {"pin conch at 0 2\nhide conch", "1001.level:5: \"hide\" is not a line of a level recipe"},
        {"pin conch at 0 two", "1001.level:4: the spot's metres ahead must be a number, not \"two\""},
        {"pin conch chance 120", "1001.level:4: a chance lies from 0 to 100"},
        {"pin conch at 0 2 on 77", "1001.level:4: no pin of this level has the pool 77 that it lies on"},
        {"pin conch at 0 2 pool 77 later\npin conch at 0 3 on 77", "1001.level:5: the pin of pool 77 must always"},
        {"water 1 in 2 0", "1001.level:4: room 2 0 lies outside the 2 x 1 rooms"},
        {"water 1\nwater 1", "1001.level:5: a water's id is given twice"},
        {"water 1\npin conch at 0 3.5", "1001.level:5: room 0 0 has a water beyond 2.9 m ahead"},
        {"rooms 1 2\nwater 1\npin conch in 0 1 at 0 2", "1001.level:6: room 0 1 has a water nearer than 2.7 m ahead"},
        {"pin conch\npin conch\nmusic Storm", "1001.level:1: there is no asset \"Audio/Music/Storm\""},
        // Tasks that cannot be met.
        {"pin conch at 0 2", "1001.level:1: the first visit can promise only 1 of the 2 finds that task 1"},
        {"pin conch\npin conch first", "1001.level:1: a later visit can promise only 1 of the 2 finds"},
        {"pin conch\nscatter 1 of conch starfish", "can promise only 1 of the 2 finds"},
        {"pin conch\npin gold_conch", "can promise only 1 of the 2 finds"},
        // Finds and events the level could never finish with.
        {"pin conch\npin conch\npin treasure", "1001.level:6: Object 15 can be found but has no Price"},
        {"pin conch\npin conch\npin bottle event 8", "Specialevent 8 has no free option"},
        {"pin conch\npin conch\npin bottle event 9", "an exhibit can be owned only once, so it cannot be an award"},
        {"pin conch\npin conch\npin bottle event 9", "a power change of 0 would refill the power fully"},
    };
    for (const auto& [lines, mistake] : cases) {
        // Contains lets other mistakes stand beside the expected one, because one bad line can
        // cause several.
        EXPECT_THAT(MistakesOf(World(head + lines + "\n")), Contains(HasSubstr(mistake))) << lines;
    }

    Files noTheme = World("level 1001\n\ntheme Nowhere\npin conch\npin conch\n");
    EXPECT_THAT(MistakesOf(noTheme), Contains(HasSubstr("1001.level:3: there is no XML file \"Themes/Nowhere\"")));
    // The level is taken from the level line and not from the file name: this text is stored as
    // 1001.level but asks for 1003, which has no row in Level.csv.
    Files noLevel = World("level 1003\ntheme Beach\npin conch\n");
    EXPECT_THAT(MistakesOf(noLevel), Contains(HasSubstr("1001.level:1: there is no Level 1003")));
    // The recipe given to World is replaced below, so two levels end up claiming pool 7. Pool
    // numbers must be unique across levels; the mistake points to the second use and quotes the
    // place of the first.
    Files twice = World("level 1002\ntheme Beach\npin conch pool 7\n");
    twice["x/Levels/1002.level"] = "level 1002\ntheme Beach\npin conch pool 7\n";
    twice["x/Levels/1001.level"] = "level 1001\ntheme Beach\npin conch\npin conch pool 7\n";
    EXPECT_THAT(MistakesOf(twice),
                Contains(HasSubstr("1002.level:3: pool 7 is already used at x/Levels/1001.level:4")));
}

TEST_F(LevelRecipeBake, AnEventsLevelBeyondTheSerialsOfAChapterNumbersItsPoolsFromItsId) {
    // Level 1001 is baked too, so it needs its two conches or its task would add a mistake.
    Files files = World("level 1001\ntheme Beach\npin conch\npin conch\n");
    // Both rows are added now, but 1100 gets its recipe only in the last step; a level row without
    // a recipe does not disturb the bake.
    files["x/Config/Level.csv"] += "1101,1,1101\n1100,1,1100\n";
    files["x/Levels/1101.level"] = "level 1101\ntheme Beach\npin conch\nscatter 1 of starfish\n";
    Write(files);
    ASSERT_THAT(Bake().mistakes, IsEmpty());
    LoadTables();
    // The first pool is 1101 x 100 + 1 = 110101 and its first entry 110101 x 100 + 1 = 11010101,
    // whereas the pools of level 1001 begin with 101. The scatter takes the next pool, 110102.
    EXPECT_EQ(CfgEventpool::Get(11010101).Poolid, 110101);
    EXPECT_EQ(CfgEventpool::Get(11010201).Objectid, 12);
    EXPECT_EQ(CfgSpawn::Get(110101).Scene, 1101);

    files["x/Levels/1100.level"] = "level 1100\ntheme Beach\npin conch\n";
    // A row in Level.csv does not save 1100: its id is refused at the level line, although 1101
    // passed above.
    EXPECT_THAT(MistakesOf(files), Contains(HasSubstr("1100.level:1: a level id is the chapter x 1000 + a serial")));
}

TEST_F(LevelRecipeBake, EveryFindGetsItsTwoModelsFromItsIcon) {
    // The conch has a Res under /Find and a Bag_res, so both of its models are made from its icon
    // and wrapped in the two parts. The rock points to /Rock, which exists as a file, and leaves
    // Bag_res empty, so nothing is made for it.
    const Files files = {
        {"x/Config/Object.csv", "Id,Group,Icon,Res,Bag_res\n11,1,conch,/Find/conch,conch\n12,2,rock,/Rock,\n"},
        {"x/UITexture/IconSeafood/finds.icons", "conch @dot\nrock @dot\n"},
        {"x/Sprites/dot.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8' "
         "fill='#fff'/></svg>"},
        {"x/Parts/FindInLevel.xml", "<Part mesh=''><MeshView name='InLevel' mesh='${mesh}'/></Part>"},
        {"x/Parts/FindInBag.xml", "<Part mesh=''><MeshView name='InBag' mesh='${mesh}'/></Part>"},
        {"x/Entity/Rock.xml", "<Node/>"},
    };
    ASSERT_THAT(MistakesOf(files), IsEmpty());
    // The root's name tells which part was used, since the two parts differ in the name of their
    // MeshView.
    EXPECT_EQ(LoadAsset<Template>("Entity/Find/conch")->Root().Name(), "InLevel");
    EXPECT_TRUE(TryLoadAsset<AssetBase>("Models/find_conch"));
    EXPECT_EQ(LoadAsset<Template>("Entity/BagEntity/conch")->Root().Name(), "InBag");
    EXPECT_TRUE(TryLoadAsset<AssetBase>("Models/bag_conch"));
    EXPECT_FALSE(TryLoadAsset<AssetBase>("Entity/Find/rock")) << "a model of its own";

    Files noIcon = files;
    noIcon["x/Config/Object.csv"] = "Id,Group,Icon,Res\n12,2,rock,/Rock\n11,1,conch,/Find/ghost\n";
    EXPECT_THAT(MistakesOf(noIcon),
                Contains(AllOf(HasSubstr("x/Config/Object.csv:3:"), HasSubstr("UITexture/IconSeafood/ghost"))));
}

}  // namespace
}  // namespace tide
