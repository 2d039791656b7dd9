#include <gmock/gmock.h>

#include "data/save/data_manager.h"
#include "hub/skins/data_skin.h"
#include "support/game.h"
#include "support/player.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

Ref<DataSkin> Skins() {
    return GetData<DataSkin>();
}

struct SkinJourney : testing::Test {
    SkinJourney() {
        AwaitHome(player);
        // The fox event opens its list on the day's first visit; that window has nothing to tap yet.
        UITools::CloseWindow("UIFoxActivityGuoQingTaskList");
        player.Wait(0.2);
    }
    void Open() {
        player.TapWhenReady("UIHome/BtnSkin");
        player.WaitFor("UISelectSkin/Cell 0");
        player.Wait(0.5);
    }

    Player player{PlayerOptions{.prepareSave = SaveAtLevel(3006)}};
};

TEST_F(SkinJourney, AGrantedHomeSkinIsWornAndTheHomeShowsIt) {
    EXPECT_TRUE(player.IsShown("UIHome/Skin1"));
    Skins()->RewardSkin(102);
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("UIHome/SkinRed"));
    Open();
    EXPECT_FALSE(Skins()->FlagNew);
    // It opens on the pincers: the default one, worn, and the promise of more.
    EXPECT_EQ(player.TextOf("UISelectSkin/Cell 0/TxtName"), "珊瑚夹");
    EXPECT_TRUE(player.IsShown("UISelectSkin/Cell 0/GoSelect"));
    EXPECT_TRUE(player.IsShown("UISelectSkin/Cell 1/ComingSoon"));

    player.Tap("UISelectSkin/ToggleCity");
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
    EXPECT_TRUE(player.IsShown("UIHome/Skin2"));
    EXPECT_FALSE(player.IsShown("UIHome/Skin1"));

    player.Restart();
    AwaitHome(player);
    EXPECT_TRUE(player.IsShown("UIHome/Skin2"));
}

}  // namespace
}  // namespace tide
