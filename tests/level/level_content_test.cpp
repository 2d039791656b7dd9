/*
 * Checks the loaded tables and models against what the level's code and its guides rely on: the
 * order of the constants, the rigs, the first finds, and what finds and special events need. SetUp
 * loads the tables, and each test then walks through rows and loads the models they name. RoomOf
 * and IsUnderGrass turn a spawn position into a room and a cover, so the guides' needs can be put
 * in those terms. Most checks are EXPECTs, so that one run lists as many bad rows as possible;
 * ASSERT stands where the next lines could not go on.
 */
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/assets/asset.h"
#include "engine/scene/template.h"
#include "minigames/grass/load_grass.h"
#include "support/tables.h"

// What the level takes for granted about its rows and models, where the bake's checks of single recipes cannot see it.
namespace tide {
namespace {

// The two groups that the stocking guide needs among the finds of the first two levels.
constexpr int kConchGroup = 100801;
constexpr int kScallopGroup = 100802;
// The object Type that at least one find of the levels must have.
constexpr int kEasterEgg = 9;

class LevelContent : public testing::Test {
protected:
    void SetUp() override { LoadTables(); }

    /// The first-visit entries of a scene's spawn points, by pool.
    static std::map<int, const CfgEventpoolTable*> FirstPools(int scene) {
        std::map<int, const CfgEventpoolTable*> pools;
        for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, scene)) {
            const auto entries = CfgEventpool::Where(&CfgEventpoolTable::Poolid, spawn->FirstPool);
            EXPECT_EQ(entries.size(), 1u) << "pool " << spawn->FirstPool;
            // An empty pool is reported above and then left out, which the callers notice by the
            // size of the map. emplace keeps the first entry, so spawn points that share a pool
            // count once.
            if (!entries.empty()) pools.emplace(spawn->FirstPool, entries.front());
        }
        return pools;
    }

    /// The room of a position, as the level works it out.
    static std::pair<int, int> RoomOf(VectorF3 position) {
        // Columns grow towards negative x and rows towards negative z. With a Width of 2, x = 0
        // gives 0.5 and column 0, and x = -2 gives 1.5 and column 1. floor is needed before the
        // cast: x = 2 gives -0.5, which the cast alone would turn into column 0 instead of -1.
        return {static_cast<int>(std::floor(-(position.x - 1) / Constants().Width)),
                static_cast<int>(std::floor(-(position.z + 1.46f) / Constants().High))};
    }

    /// Whether a plant of the scene's grass stands within reach of the position.
    static bool IsUnderGrass(int scene, VectorF3 position) {
        // A scene without a grass layout covers nothing and gives false. Only the distance on the
        // ground counts; the height is left out.
        const std::optional<PaintData> layout = LoadGrass::LoadGrassData(CfgScene::Get(scene).VegetationRes);
        return layout && std::ranges::any_of(layout->m_positionList, [&](Vec3 plant) {
                   return std::hypot(plant.x - position.x, plant.z - position.z) < 0.2f;
               });
    }
};

TEST_F(LevelContent, TheConstantsOfALevelAreInOrder) {
    const CfgConstantTable& constants = Constants();
    EXPECT_GT(constants.MaxPower, 0);
    EXPECT_GE(constants.CostDig, 1);
    EXPECT_EQ(constants.StagePower4, 0) << "the power dialog would open while taps are still allowed";
    EXPECT_GT(constants.Chargescene, 0);
    EXPECT_GT(constants.Chargescene1, 0);
    // RoomOf shifts x by a fixed 1, which is half of this width. Column 0 then reaches from -1 to
    // 1 around x = 0; another width would move the rooms off their centres.
    EXPECT_EQ(constants.Width, 2.0f) << "a room is centred on its position";
    EXPECT_NEAR(constants.High, 3, 0.3f);
    EXPECT_GE(constants.EasterEggClickRandomtimes, 1);
    // Strictly rising, since two equal limits would leave no counts between them.
    EXPECT_LT(constants.MixGoodsNum, constants.FewGoodsNum);
    EXPECT_LT(constants.FewGoodsNum, constants.ManyGoodsNum);
    const int profits[] = {constants.Profit02, constants.Profit03, constants.Profit04, constants.Profit05,
                           constants.Profit06};
    // With less_equal the check asks for strictly rising values: 1, 2, 3 passes, while 1, 2, 2
    // fails because the last is not greater than the one before.
    EXPECT_TRUE(std::ranges::is_sorted(profits, std::less_equal<>()));
    EXPECT_TRUE(CfgObject::First(&CfgObjectTable::Group, constants.BonusObject));
    EXPECT_GE(constants.InitialCoin, CfgLevel::Get(1002).UnlockItemNum) << "the guide enters level 1002 with coins";
    for (const CfgLevelTable& level : CfgLevel::Rows()) {
        // The power of a level is a whole number of MaxPower portions. The test for more than 0 is
        // needed as well, because 0 divides without a rest.
        EXPECT_TRUE(level.PowerNum > 0 && level.PowerNum % constants.MaxPower == 0) << level.Id;
    }
    int needed = 0;
    for (const CfgChapterTable& chapter : CfgChapter::Rows()) {
        EXPECT_EQ(chapter.IsOpen, 1);
        // A chapter may ask for the same player level as the one before it, but not for a lower
        // one; needed carries the last value along.
        EXPECT_GE(chapter.NeedPlayerLevel, needed);
        EXPECT_LE(chapter.NumLevel, 14) << "the chapter list unfolds 14 cells";
        needed = chapter.NeedPlayerLevel;
    }
}

TEST_F(LevelContent, ThePlayerHasARigAndThreeHands) {
    for (const int rig : {101, 102, 103, 104}) {
        const CfgObjectTable& row = CfgObject::Get(rig);
        // Res is joined to "Entity" without a separator, so the slash has to be part of the row.
        ASSERT_TRUE(row.Res.starts_with('/')) << rig;
        EXPECT_TRUE(TryLoadAsset<Template>("Entity" + row.Res)) << row.Res;
    }
}

TEST_F(LevelContent, TheFirstTwoLevelsHoldWhatTheirGuidesPointAt) {
    const auto first = FirstPools(1001);
    ASSERT_THAT(first, testing::SizeIs(2));
    // Asserted before the calls of at() below, which would throw for a missing pool.
    ASSERT_TRUE(first.contains(10101) && first.contains(10102));
    const CfgSceneTable& scene1 = CfgScene::Get(1001);
    const std::pair start1{scene1.StartPoint.x, scene1.StartPoint.y};
    EXPECT_EQ(RoomOf(first.at(10101)->Pos), start1);
    EXPECT_EQ(RoomOf(first.at(10102)->Pos), start1);
    EXPECT_FALSE(IsUnderGrass(1001, first.at(10101)->Pos)) << "the first tap is on an open find";
    EXPECT_TRUE(IsUnderGrass(1001, first.at(10102)->Pos));
    EXPECT_EQ(CfgLevel::Get(1001).TargetNum2, 0);

    // The first two finds of level 1002's guide lie in different rooms: pool 10201 in the start
    // room under grass, and 10206 and 10205 one row further on.
    const auto second = FirstPools(1002);
    ASSERT_THAT(second, testing::SizeIs(3));
    const CfgSceneTable& scene2 = CfgScene::Get(1002);
    const std::pair start2{scene2.StartPoint.x, scene2.StartPoint.y};
    EXPECT_EQ(RoomOf(second.at(10201)->Pos), start2);
    EXPECT_TRUE(IsUnderGrass(1002, second.at(10201)->Pos));
    EXPECT_EQ(RoomOf(second.at(10206)->Pos), std::pair(start2.first, start2.second + 1)) << "the room above";
    EXPECT_EQ(RoomOf(second.at(10205)->Pos), std::pair(start2.first, start2.second + 1));

    // The stocking guide expects two conches and, larger than them, only the scallop.
    std::multiset<int> groups;
    for (const auto& pools : {first, second}) {
        for (const auto& [pool, entry] : pools) {
            // Adds the group once for each piece, so an entry with a Num of 2 counts as two
            // conches and not as one.
            for (int piece = 0; piece < entry->Num; ++piece) groups.insert(CfgObject::Get(entry->Objectid).Group);
        }
    }
    EXPECT_GE(groups.count(kConchGroup), 2u);
    EXPECT_EQ(groups.count(kScallopGroup), 1u);
    // The two counts add up to the whole only if no third group is among the finds.
    EXPECT_EQ(groups.size(), groups.count(kConchGroup) + groups.count(kScallopGroup));
}

// First gathers the objects that the scenes of the levels can bring up, then checks each of them
// once, since the set drops repeats.
TEST_F(LevelContent, EveryFindOfALevelCanBeShownSoldAndPacked) {
    std::set<int> levelsWithScenes;
    std::set<int> finds;
    for (const CfgLevelTable& level : CfgLevel::Rows()) {
        for (const int scene : level.SceneIds) {
            // Has to hold before Get is called for the same scene in the next line.
            ASSERT_TRUE(CfgScene::TryFind(scene)) << "level " << level.Id << " has no scene " << scene;
            EXPECT_TRUE(TryLoadAsset<AssetBase>("Scene/" + CfgScene::Get(scene).Res)) << scene;
            for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, scene)) {
                // Takes the pool of the first visit and the one for later visits, so an object
                // that turns up only later is checked too.
                for (const int pool : {spawn->FirstPool, spawn->EventPool}) {
                    for (const CfgEventpoolTable* entry : CfgEventpool::Where(&CfgEventpoolTable::Poolid, pool))
                        finds.insert(entry->Objectid);
                }
            }
        }
        levelsWithScenes.insert(level.Id);
    }
    EXPECT_EQ(levelsWithScenes.size(), CfgLevel::Rows().size());
    bool hasEasterEgg = false;
    bool hasBonus = false;
    for (const int id : finds) {
        SCOPED_TRACE(id);
        const CfgObjectTable& object = CfgObject::Get(id);
        EXPECT_TRUE(TryLoadAsset<Template>("Entity" + object.Res));
        hasEasterEgg |= object.Type == kEasterEgg;
        hasBonus |= object.Group == Constants().BonusObject;
        // What does not go into the bag needs a model in the scene, but no price, icon or bag
        // model.
        if (object.InBag != 1) continue;
        EXPECT_GT(object.Price, 0);
        EXPECT_FALSE(object.Icon.empty());
        EXPECT_TRUE(TryLoadAsset<Template>("Entity/BagEntity/" + object.Bag_res));
    }
    EXPECT_TRUE(hasEasterEgg);
    EXPECT_TRUE(hasBonus);
}

TEST_F(LevelContent, EverySpecialEventCanBeClosedAndDoesWhatItSays) {
    ASSERT_FALSE(CfgSpecialevent::Rows().empty());
    for (const CfgSpecialeventTable& event : CfgSpecialevent::Rows()) {
        SCOPED_TRACE(event.Id);
        // One of the two options has to be free, or a player without coins could not leave the
        // window.
        EXPECT_TRUE(event.CostGold01 == 0 || event.CostGold02 == 0) << "the window has no close button";
        EXPECT_GE(event.CostGold01, 0) << "only the second option can ask for a video";
        EXPECT_TRUE(TryLoadAsset<AssetBase>("UITexture/IconSpecialEvent/" + event.PicRes));
        // An event may do without a model; only a name that is given has to load.
        if (!event.ModelName.empty()) {
            EXPECT_TRUE(TryLoadAsset<Template>("Entity" + event.ModelName));
        }
        // Each effect is paired with the cost of the option that leads to it, because the rule for
        // EventType 0 depends on that cost.
        for (const auto& [effectId, cost] :
             {std::pair{event.Options01, event.CostGold01}, std::pair{event.Options02, event.CostGold02}}) {
            const CfgSpecialeventeffectTable& effect = CfgSpecialeventeffect::Get(effectId);
            if (effect.EventType == 0) {
                EXPECT_GE(cost, 0) << "a chain behind a video would only show its tip";
            } else if (effect.EventType >= 2 && effect.EventType <= 5) {
                EXPECT_NE(effect.Param01, 0) << "0 would refill the power fully";
            } else if (effect.EventType == 8) {
                EXPECT_LT(CfgObject::Get(static_cast<int>(effect.Param01)).Size, 4) << "an exhibit is owned once";
            }
        }
    }
}

}  // namespace
}  // namespace tide
