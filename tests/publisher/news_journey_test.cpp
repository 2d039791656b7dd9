#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "publisher/notices/notice_manager.h"
#include "standin/stand_in.h"
#include "support/game.h"

// What the player reads: the announcements of the home, the notice of the hall's board and the offer of a new version.
namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The caption is a text somewhere inside the tab, so the search climbs from it to the nearest
// ancestor that has a toggle. A missing caption, or one with no toggle above it, counts as off.
bool IsOn(Player& player, std::string_view caption) {
    Ref<Node> node = player.Find(Target::Caption(std::string(caption)));
    while (node && !node->Get<Toggle>()) node = node->Parent();
    return node && node->Get<Toggle>()->IsOn();
}

TEST(NewsJourney, TheAnnouncementsFollowTabsAndScrollingAndTheBadgeClearsOnceAllAreRead) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    EXPECT_TRUE(player.IsShown("UIHome/noticeBdget"));

    player.Tap("UIHome/BtnNotice");
    player.WaitFor("UIAnnouncement");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("欢迎登岛"));
    EXPECT_TRUE(player.Sees("关于单机版"));
    // The tab of the text at the top comes on by itself, and that announcement is read.
    EXPECT_TRUE(IsOn(player, "欢迎登岛"));
    EXPECT_THAT(GetData<DataPlayer>()->showedAnnoucementId, ElementsAre(1));
    // The badge stays, because the second announcement has not been read yet.
    EXPECT_TRUE(player.IsShown("UIHome/noticeBdget"));

    const Ref<ScrollView> texts = player.Find("UIAnnouncement/TxtScrollView")->Get<ScrollView>();
    player.Tap(Target::Caption("关于单机版"));
    player.Wait(0.3);
    // The offset grows downwards from 0 at the top, so a value above 100 shows that the tab really
    // moved the text.
    EXPECT_GT(texts->Offset(kAxisY), 100);
    EXPECT_TRUE(IsOn(player, "关于单机版"));
    EXPECT_FALSE(IsOn(player, "欢迎登岛"));
    EXPECT_THAT(GetData<DataPlayer>()->showedAnnoucementId, ElementsAre(1, 2));

    // Scrolling back to the top moves the tab with it.
    player.DragBy("UIAnnouncement/TxtScrollView", Vec2(0, -1500), 0.4);
    // Leaves the list time to come to rest after the drag before its offset is read.
    player.Wait(1);
    EXPECT_LT(texts->Offset(kAxisY), 1);
    EXPECT_TRUE(IsOn(player, "欢迎登岛"));
    EXPECT_FALSE(IsOn(player, "关于单机版"));
    // The first announcement is at the top for the second time, and its id must not be added
    // again: the list still has exactly two entries.
    EXPECT_THAT(GetData<DataPlayer>()->showedAnnoucementId, UnorderedElementsAre(1, 2));

    player.Tap("UIAnnouncement/CloseButton");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIAnnouncement"));
    EXPECT_FALSE(player.IsShown("UIHome/noticeBdget"));
}

TEST(NewsJourney, AnAnnouncementShowsAsItCameWithNoTagsRead) {
    // The remote text is set before the start, so the game finds it when it first asks for the
    // announcements.
    Player player({.prepareSave = SaveAtLevel(1004), .beforeStart = [] {
                       StandIn::SetRemoteText("notice_welcome", R"({"notice_example": [{"Channel": "default",
                           "Title": "<b>欢迎</b>登岛", "Context": "<color=red>红字</color>"}]})");
                   }});
    AwaitHome(player);
    player.Tap("UIHome/BtnNotice");
    player.WaitFor("UIAnnouncement");
    player.Wait(0.3);
    // The tags must appear as plain characters. If they were read as markup, the text seen would
    // lack them.
    EXPECT_TRUE(player.Sees("<b>欢迎</b>登岛"));
    EXPECT_TRUE(player.Sees("<color=red>红字</color>"));
}

TEST(NewsJourney, TheHallsBoardShowsTheNoticeOnceAndItsOwnWordsWhenOffline) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    EXPECT_TRUE(NoticeManager::Instance()->IsNewNotice());
    player.Tap("NoticeButton");
    player.WaitFor("UINotice");
    EXPECT_TRUE(player.Sees("集市告示"));
    player.Tap("UINotice/close");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UINotice"));
    // Opening the notice once is enough for it to stop counting as new.
    EXPECT_FALSE(NoticeManager::Instance()->IsNewNotice());

    // From this start on the game service fails, so the board has to fall back on its own greeting
    // instead of the notice seen above.
    player.Restart({}, [] { StandIn::SetFault(Service::GameService, Fault::Fail); });
    AwaitHome(player);
    player.Tap("NoticeButton");
    player.WaitFor("UINotice");
    EXPECT_TRUE(player.Sees("欢迎来到潮汐集市"));
    EXPECT_TRUE(player.Sees("暂时没有新消息，祝你赶海愉快！"));
    player.Tap("UINotice/close");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UINotice"));
}

TEST(NewsJourney, ANewerVersionIsOfferedUntilItIsDeclinedAndNeverFetchedHere) {
    Player player({.prepareSave = SaveAtLevel(1004), .beforeStart = [] {
                       // The remote text has two lines, the version and then the address of the
                       // package, parted by a carriage return and a line feed. Version 99.0 stands
                       // for one newer than the running game.
                       StandIn::SetRemoteText("version", "99.0\r\nhttps://a.invalid/tidemarket.apk");
                   }});
    player.WaitFor("UINewVersion", 60);
    player.Tap("UINewVersion/confirm");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("UINewVersion"));

    // Confirming closed the window but was not a refusal, so the next start offers the version
    // again.
    player.Restart();
    player.WaitFor("UINewVersion", 60);
    player.Tap("UINewVersion/cancel");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("UINewVersion"));

    player.Restart();
    AwaitHome(player);
    // The absence is checked a little after the home appears, so that a window that comes late
    // would still be caught. The refusal has to outlast the restart.
    player.Wait(2);
    EXPECT_FALSE(player.IsShown("UINewVersion"));
}

}  // namespace
}  // namespace tide
