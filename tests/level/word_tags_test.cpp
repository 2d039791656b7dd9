#include <gtest/gtest.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "engine/scene/node.h"
#include "level/entities/entity_pickup_object.h"
#include "level/level_fixture.h"
#include "level/popups/ui_tags_with_3d_model.h"
#include "support/tables.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// The fixture level in the word event, with a second crab beside the first and a word on every crab.
LevelFixture WordLevel() {
    return LevelFixture([] {
        SetRows<CfgObject>(
            "default,Res,/Fixture/Thing\nId,Group,Type,InBag,Price,StaminaC,AreaNum,Size,Res,Word\n"
            "101,101,0,0,0,0,0,0,/Fixture/Rig,0\n102,102,0,0,0,0,0,0,/Fixture/Pincer,0\n"
            "103,103,0,0,0,0,0,0,/Fixture/Hand,0\n104,104,0,0,0,0,0,0,/Fixture/Hand,0\n"
            "11,1,0,1,10,2,1,1,/Fixture/Crab,1\n12,2,0,1,4,1,1,1,/Fixture/Shell,0\n13,3,5,5,0,7,0,1,/Fixture/Tree,0\n"
            "14,9999,0,1,50,1,1,1,/Fixture/Pearl,0\n16,16,9,2,0,0,0,5,/Fixture/Egg,0");
        SetRows<CfgTextlist>("Id,Word\n1,海");
        SetRows<CfgActivity>("Id,ActivityNum,Target,TargetNum,ActivityPara\n1,2;1,100809,30,\n2,2;1,1;2;3;4,0,1");
        SetRows<CfgSpawn>(
            "Id,Scene,FirstPool,EventPool\n1,1,1,1\n2,1,2,2\n3,1,3,3\n4,1,4,4\n5,1,5,5\n6,1,6,6\n7,1,7,7");
        SetRows<CfgEventpool>(
            "Id,Poolid,Objectid,Weight,Pos,Num\n1,1,11,1,0.2_0_-2,1\n2,2,12,1,-0.3_0_-3,1\n3,3,11,1,-2_0_-2.5,1\n"
            "4,4,13,1,0_0_-5,1\n5,5,14,1,-2_0_-5.5,1\n6,6,16,1,0.5_0_-2,1\n7,7,11,1,-0.4_0_-2.2,1");
    });
}

/// The tags on the screen, by the object they float over.
std::vector<Vec3> TagPositions(const UITagsWith3DModel& window) {
    std::vector<Vec3> positions;
    for (int i = 0; i < window.Go()->ChildCount(); ++i) {
        const Ref<Node> child = window.Go()->Child(i);
        if (child->Name() == "TextImage" && child->IsActive()) positions.push_back(child->LocalPosition());
    }
    return positions;
}

TEST(WordTags, EachCrabOfTheRoomCarriesItsWordAndAPickUpTakesOnlyItsOwn) {
    LevelFixture level = WordLevel();
    Player& player = level.Person();
    const Ref<UITagsWith3DModel> tags = UITools::GetWindow<UITagsWith3DModel>();
    ASSERT_TRUE(tags);
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("海"));
    const std::vector<Vec3> before = TagPositions(*tags);
    ASSERT_EQ(before.size(), 2);

    // The second crab of the room goes. The tag left is the one that a room of the first crab alone shows.
    level.World().PickUp(level.Object(7));
    player.Wait(0.1);
    const std::vector<Vec3> after = TagPositions(*tags);
    ASSERT_EQ(after.size(), 1);
    tags->setSceneObjects({level.Object(1)});
    player.Wait(0.1);
    const std::vector<Vec3> firstAlone = TagPositions(*tags);
    ASSERT_EQ(firstAlone.size(), 1);
    EXPECT_NEAR(glm::distance(after[0], firstAlone[0]), 0, 0.5f);
    EXPECT_GT(glm::distance(before[0], before[1]), 20);
}

}  // namespace
}  // namespace tide
