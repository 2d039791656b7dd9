#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/control.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "publisher/sdk/publisher_sdk.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "ui/widgets/toggle_sprite_swap.h"

// The settings' privacy centre and gift codes, as a player goes through them.
namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;

class PrivacyJourney : public testing::Test {
protected:
    // The player is a member with an initialiser, so the game is already running when this body
    // begins. Each test starts with the settings open.
    PrivacyJourney() {
        AwaitHome(m_player);
        m_player.Tap("UIHome/BtnSetting");
        m_player.WaitFor("UISetting");
        m_player.Wait(0.5);
    }
    // Needs the settings open and the centre closed. It waits for the root's policy link, since
    // the given link can be tapped only once the centre is there.
    void OpenPage(const char* link) {
        m_player.TapWhenReady("UISetting/BtnPrivacy");
        m_player.WaitFor("UIPIPL/LinkPolicy");
        m_player.Wait(0.5);
        m_player.Tap(link);
        m_player.Wait(0.5);
    }
    void CloseCentre() {
        m_player.Tap("UIPIPL/BtnClose");
        m_player.Wait(0.5);
        // A failed assertion here ends just this helper, and the calling test goes on.
        ASSERT_FALSE(m_player.IsShown("UIPIPL"));
    }
    // One child of the list is not a row of facts and is taken off the count.
    int FieldRows() { return static_cast<int>(m_player.Find("UIPIPL/FieldList")->Children().size()) - 1; }

    Player m_player{{.prepareSave = SaveAtLevel(1004)}};
};

TEST_F(PrivacyJourney, TheDeviceFactsAreListedOnceAndBackLeadsToTheRoot) {
    OpenPage("UIPIPL/LinkQuery");
    EXPECT_TRUE(m_player.Sees("游戏名称:潮汐集市"));
    EXPECT_FALSE(m_player.Sees("device_id"));
    const int rows = FieldRows();
    EXPECT_GE(rows, 4);
    m_player.Tap("UIPIPL/BackQuery");
    m_player.Wait(0.3);
    EXPECT_TRUE(m_player.IsShown("UIPIPL/LinkQuery"));
    m_player.Tap("UIPIPL/LinkQuery");
    m_player.Wait(0.5);
    // The page is opened a second time, and its rows must not be added to those already there.
    EXPECT_EQ(FieldRows(), rows);

    m_player.Tap("UIPIPL/BackQuery");
    m_player.Tap("UIPIPL/LinkAccount");
    m_player.Wait(0.5);
    EXPECT_TRUE(m_player.Sees("操作系统"));
    m_player.Tap("UIPIPL/BackAccount");
    m_player.Tap("UIPIPL/LinkPolicy");
    m_player.Wait(0.3);
    EXPECT_TRUE(m_player.Sees("不会上传到任何服务器"));
}

TEST_F(PrivacyJourney, TheAdSwitchStartsOnWithoutAskingTheSdkAndIsKeptAfterReopening) {
    OpenPage("UIPIPL/LinkAds");
    const Ref<ToggleSpriteSwap> adSwitch = m_player.Find("UIPIPL/AdSwitch")->Get<ToggleSpriteSwap>();
    EXPECT_TRUE(adSwitch->IsOn());
    // The setting is stored as the words true and false. The switch on means that personalised ads
    // are blocked, so turning it off must store false and reach the publisher's side as well.
    EXPECT_EQ(Preferences::GetString("BlockPersonalizedAds"), "true");
    m_player.Tap("UIPIPL/AdSwitch");
    EXPECT_FALSE(adSwitch->IsOn());
    EXPECT_EQ(Preferences::GetString("BlockPersonalizedAds"), "false");
    EXPECT_FALSE(PublisherSdk::Current()->ArePersonalizedAdsBlocked());
    CloseCentre();

    m_player.Restart();
    AwaitHome(m_player);
    // The restart closed the settings that the fixture had opened, so they have to be opened again
    // before the centre.
    m_player.Tap("UIHome/BtnSetting");
    OpenPage("UIPIPL/LinkAds");
    // The switch is looked up anew, because the earlier reference belongs to the run that has
    // ended.
    EXPECT_FALSE(m_player.Find("UIPIPL/AdSwitch")->Get<ToggleSpriteSwap>()->IsOn());
    EXPECT_FALSE(PublisherSdk::Current()->ArePersonalizedAdsBlocked());
}

TEST_F(PrivacyJourney, DeletionNeedsTheAgreementAndQuitsButKeepsTheSave) {
    GetData<DataPlayer>()->Coins = 1234;
    m_player.Tap("UISetting/BtnDeleteAccount");
    m_player.WaitFor("UIPIPL/DeleteNext");
    m_player.Wait(0.5);
    EXPECT_FALSE(m_player.IsShown("UIPIPL/LinkPolicy"));
    // The button is shown but disabled until the agreement is ticked.
    EXPECT_FALSE(m_player.Find("UIPIPL/DeleteNext")->Get<Control>()->IsInteractable());
    // The page came first, so its back button closes the centre.
    m_player.Tap("UIPIPL/BackDelete");
    m_player.Wait(0.5);
    EXPECT_FALSE(m_player.IsShown("UIPIPL"));

    m_player.Tap("UISetting/BtnDeleteAccount");
    m_player.WaitFor("UIPIPL/DeleteNext");
    m_player.Wait(0.5);
    m_player.Tap("UIPIPL/AgreeToggle");
    EXPECT_TRUE(m_player.Find("UIPIPL/DeleteNext")->Get<Control>()->IsInteractable());
    // The account service fails first: the player must see the error with its code, and the game
    // must not quit.
    StandIn::SetFault(Service::Account, Fault::Fail);
    m_player.Tap("UIPIPL/DeleteNext");
    m_player.TapWhenReady("BtnDlgOK");
    m_player.Wait(0.5);
    EXPECT_TRUE(m_player.Sees("注销没有成功，请稍后再试（1）"));
    EXPECT_FALSE(System::QuitRequested());

    StandIn::SetFault(Service::Account, Fault::None);
    m_player.Wait(3);
    // The agreement is still ticked after the failure, so the button works again without another
    // tap on it.
    m_player.Tap("UIPIPL/DeleteNext");
    m_player.TapWhenReady("BtnDlgOK");
    m_player.WaitUntil([] { return System::QuitRequested(); }, "the game to quit");
    m_player.Restart();
    AwaitHome(m_player);
    // The coins set at the start are still there after the quit and a restart, so deletion leaves
    // the local save as it was.
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 1234);
}

TEST_F(PrivacyJourney, AGiftCodePaysOnceAndShowsWhatItGave) {
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    m_player.Tap("UISetting/BtnExchage");
    m_player.Tap("UISetting/exButton");
    m_player.Wait(0.3);
    EXPECT_TRUE(m_player.Sees("请先输入兑换码"));

    // The spaces around the code must be ignored, since it is typed with some on both sides.
    m_player.Type("UISetting/exInputField", "  HELLO ");
    m_player.Tap("UISetting/exButton");
    m_player.WaitFor("UISetting/exMask");
    EXPECT_TRUE(m_player.Sees("x500"));
    EXPECT_TRUE(m_player.Sees("x10"));
    EXPECT_EQ(m_player.Find("UISetting/exGaincontent")->Children().size(), 2);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 500);
    // The balance on the bar may follow later than the data, so it is given up to 5 seconds to
    // catch up.
    m_player.WaitUntil([&] { return m_player.TextOf("UIHome/txtCoin") == std::to_string(coins + 500); },
                       "the bar's balance", 5);

    m_player.Tap("UISetting/exMask");
    // The code is still in the field, so this second tap sends it again. It must be refused, and
    // the coins must stay at the first sum.
    m_player.Tap("UISetting/exButton");
    m_player.Wait(0.5);
    EXPECT_TRUE(m_player.Sees("这个兑换码已经用过了"));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 500);
}

}  // namespace
}  // namespace tide
