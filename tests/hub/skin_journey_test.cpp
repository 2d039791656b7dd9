/*
 * Follows skins from being granted to being seen, with a simulated player: in the selection
 * window, on the home and as the pincer in a level. Skins are granted straight through the skin
 * record, then put on by tapping as a player would. Home skins and pincers are worn separately.
 * The later tests watch the home's gull and truck by their timing and open the skin preview
 * directly.
 */
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "hub/home/ui_home.h"
#include "hub/skins/data_skin.h"
#include "hub/skins/ui_skin_preview.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "support/game.h"
#include "support/player.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

Ref<DataSkin> Skins() {
    return GetData<DataSkin>();
}

struct SkinJourney : testing::Test {
    SkinJourney() { AwaitHome(player); }
    // Starts from the home. The pause after the first cell appears lets the window settle before a
    // tap.
    void Open() {
        player.TapWhenReady("UIHome/BtnSkin");
        player.WaitFor("UISelectSkin/Cell 0");
        player.Wait(0.5);
    }

    Player player{PlayerOptions{.prepareSave = SaveAtLevel(3006)}};
};

TEST_F(SkinJourney, AGrantedHomeSkinIsWornAndTheHomeShowsIt) {
    EXPECT_TRUE(player.IsShown("UIHome/Skin1"));
    // A grant does not put the skin on: the home gets its red mark but keeps the look of 101 until
    // 102 is chosen.
    Skins()->RewardSkin(102);
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("UIHome/SkinRed"));
    Open();
    // Opening the window is enough to clear the mark, before any skin is looked at.
    EXPECT_FALSE(Skins()->FlagNew);
    // It opens on the pincers: the default one, worn, and the promise of more.
    EXPECT_EQ(player.TextOf("UISelectSkin/Cell 0/TxtName"), "珊瑚夹");
    EXPECT_TRUE(player.IsShown("UISelectSkin/Cell 0/GoSelect"));
    EXPECT_TRUE(player.IsShown("UISelectSkin/Cell 1/ComingSoon"));

    // Switches the list from pincers to home skins, so the same cell names now stand for other
    // skins.
    player.Tap("UISelectSkin/ToggleMain");
    player.Wait(0.4);
    EXPECT_EQ(player.TextOf("UISelectSkin/Cell 1/TxtName"), "晚霞小镇");
    EXPECT_FALSE(player.IsShown("UISelectSkin/Cell 1/Lock"));
    // A worn skin takes no tap; an owned one is put on.
    player.Tap("UISelectSkin/Cell 0/ImgBg");
    EXPECT_EQ(Skins()->CurrentUseCityId, 101);
    player.Tap("UISelectSkin/Cell 1/ImgBg");
    player.Wait(0.4);
    EXPECT_EQ(Skins()->CurrentUseCityId, 102);
    EXPECT_TRUE(player.IsShown("UISelectSkin/Cell 1/GoSelect"));
    EXPECT_FALSE(player.IsShown("UISelectSkin/Cell 0/GoSelect"));

    player.Tap("UISelectSkin/BtnClose");
    player.Wait(0.5);
    // The home takes on the new look when the window closes, without being reopened. Skin2 goes
    // with id 102, Skin1 with 101.
    EXPECT_TRUE(player.IsShown("UIHome/Skin2"));
    EXPECT_FALSE(player.IsShown("UIHome/Skin1"));

    player.Restart();
    AwaitHome(player);
    EXPECT_TRUE(player.IsShown("UIHome/Skin2"));
}

TEST_F(SkinJourney, AWornPincerSkinIsThePincerOfTheLevels) {
    Skins()->RewardSkin(202);
    // The second argument is false for pincers and true for home skins. Without the skin the steps
    // below have nothing to test, so the test stops here.
    ASSERT_TRUE(Skins()->HasOwnSkin(202, false));
    Open();
    // The permanent pincer comes first, then the limited one.
    EXPECT_EQ(player.TextOf("UISelectSkin/Cell 1/TxtName"), "鎏金夹");
    player.Tap("UISelectSkin/Cell 1/ImgBg");
    player.Wait(0.4);
    EXPECT_EQ(Skins()->CurrentUsePincerId, 202);
    player.Tap("UISelectSkin/BtnClose");
    player.Wait(0.5);

    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    // The hand may not exist yet when the level is reached, so it is checked before its avatar is
    // asked for.
    player.WaitUntil([&] { return world->player->rightHand && world->player->rightHand->IsPrepareAvatar(); },
                     "the pincer");
    EXPECT_EQ(world->player->rightHand->Avatar()->TabAvatar()->Res, "/Player/PincerGold");
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

TEST_F(SkinJourney, TheGullPopsUpAndTheTruckDrivesThrough) {
    // The home opened a while ago: the gull comes every 30 s and stays 5 s.
    const Ref<Node> gull = UITools::GetWindow<UIHome>()->GetUIElement("CityGull");
    // The 35 s limit covers a full 30 s interval with some to spare.
    player.WaitUntil([&] { return gull->IsActive(); }, "the gull", 35);
    EXPECT_TRUE(player.IsShown("UIHome/CityGull"));
    player.Wait(5.2);
    EXPECT_FALSE(player.IsShown("UIHome/CityGull"));

    // Between runs it waits off screen, at least 12 s and less than 25.
    const Ref<Node> truck = UITools::GetWindow<UIHome>()->GetUIElement("TruckRig");
    // Read before the run starts, to compare with where the truck ends up.
    const float parked = truck->Position().x;
    player.WaitUntil([&] { return player.IsShown("UIHome/TruckRig"); }, "the truck", 30);
    player.Wait(1);
    EXPECT_TRUE(player.IsShown("UIHome/TruckGoods"));
    player.Wait(3.4);
    EXPECT_FALSE(player.IsShown("UIHome/TruckGoods")) << "Unloaded";
    // 10.4 s after it appeared. The next run is at least 12 s off once it is back, so it cannot
    // have left again.
    player.Wait(6);
    EXPECT_EQ(truck->Position().x, parked) << "Back at its start, waiting";
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

TEST_F(SkinJourney, ThePreviewShowsTheSkinAndClosesByItsButton) {
    // Only the weekend event's prizes open it.
    UITools::OpenWindow<UISkinPreview>(202);
    player.WaitFor("UISkinPreview/skinTitle");
    EXPECT_EQ(player.TextOf("UISkinPreview/skinTitle"), "鎏金夹");
    player.Wait(0.6);
    player.Tap("UISkinPreview/btnClose");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UISkinPreview"));
}

}  // namespace
}  // namespace tide
