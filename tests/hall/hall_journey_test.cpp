/*
 * Plays the hall in the running game: a test writes a save into the preferences, starts a Player
 * on it, waits for home and then acts by taps, drags and elapsed game time. Results are checked
 * twice where it matters, in the data objects (stalls, coins, warehouse) and in what the screen
 * shows. Customers, sales and guides advance only while the player waits or steps, so a check has
 * to follow a wait long enough for its effect. Amounts that play may change are read just before
 * the action that uses them.
 */
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/graphic.h"
#include "engine/motion/figure.h"
#include "engine/paths/spline.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hall/area/ui_booth_block.h"
#include "hall/area/ui_build.h"
#include "hall/booth/ui_exhibition_booth.h"
#include "hall/booth/ui_level_up.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/exhibition_manager.h"
#include "hall/page/pinch_zoom.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "hall/walkers/ui_worker_npc.h"
#include "market/customers/market_manager.h"
#include "platform/display.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/walkers.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

// The goods the fixtures put on stall 2. The warehouse counts them under group 100801, and the
// saves below spell both numbers out in their JSON, so a change here has to be made there too.
constexpr int kGuideGoods = 1008014;

/// A save at that level whose guides are all done but the given ones, with these coins and this hall.
std::function<void()> Save(int level, std::int64_t coins, std::string hall, std::vector<NewbieGuideType> pending = {}) {
    // Captures by copy, because the returned function runs after the arguments of Save are gone.
    return [=] {
        SaveAtLevel(level)();
        // A guide is pending when its own key is missing, so the keys are removed after
        // SaveAtLevel has written its save; in the other order they could be set again.
        for (const NewbieGuideType type : pending) Preferences::Remove(NameOf(type));
        Preferences::SetString(
            "STORAGE_DATA_PLAYER",
            fmt::format(R"({{"Coins":{},"Exp":800,"FunctionUnlockRecord":{}}})", coins, EveryFeatureAnnounced()));
        // The hall's key is written only for a non-empty string; otherwise the hall stays as
        // SaveAtLevel left it.
        if (!hall.empty()) Preferences::SetString("STORAGE_DATA_ExhibitionHall", hall);
    };
}

const std::string kFirstBlockOpen = R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})";
// Stall 2 holds two goods, so that one sale leaves 2 - 1 = 1 and a test can tell a single sale
// from an emptied stall.
const std::string kFirstBlockStocked = R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                                       R"("allStallItems":{"2":{"ItemId":1008014,"ItemNum":2}}})";

// Looked up on each call instead of being kept, so that a check after Restart reads the data then
// in use.
Ref<DataExhibitionHall> Hall() {
    return GetData<DataExhibitionHall>();
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

// The hall window must be open: GetWindow gives an empty reference for a closed window, and this
// one is dereferenced at once.
Ref<UIHallPage> Page() {
    return UITools::GetWindow<UIExhibitionHall>()->Page();
}

// Changes with a pan, so comparing two readings tells whether the hall moved.
Vec2 ContentPosition() {
    return Page()->Zoom()->Content().AnchoredPosition();
}

// Reading x is enough, since the zoom scales x and y alike.
float ContentScale() {
    return Page()->Zoom()->Content().GetNode().LocalScale().x;
}

// The extra second lets the hall settle after it appears, before a test taps it or remembers a
// position.
void ArriveHome(Player& player) {
    AwaitHall(player);
    player.Wait(1);
}

/// Gets worker 1003 and posts it at block 1001; its walker once it is in the hall, the only worker there, or null.
Ref<UIWorkerNPC> PostWorkerAtTheFirstBlock(Player& player) {
    GetData<DataWorker>()->ObtainWork(1003);
    WorkerManager::Instance()->SendWorkerToBlock(1001, 1003, true);
    player.Wait(0.5);
    // Null stands for no worker as well as for more than one, so a caller that asserts the result
    // also knows that no other worker is in the hall.
    return Page()->Workers().size() == 1 ? Page()->Workers().front() : nullptr;
}

// With these two guides pending, the first sale and its collection run under guidance. The pan at
// the end is the counterpart of TheHallNeitherPansNorZoomsBeforeTheFirstCoinsAreCollected, where
// the same drag moves nothing.
TEST(HallJourney, TheFirstCustomerBuysAtTheStockedStallAndThePileIsCollected) {
    Player player(
        {.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::Consume, NewbieGuideType::GetCash})});
    ArriveHome(player);
    FollowGuide(player, NewbieGuideType::Consume);
    player.WaitUntil([] { return Hall()->GetStallCoinCount(2) > 0; }, "the first sale", 20);
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, 1);
    // Read before the GetCash guide runs, since collecting empties the pile and the amount could
    // no longer be compared.
    const int pending = Hall()->GetStallCoin(2);
    EXPECT_GT(pending, 0);
    EXPECT_TRUE(player.IsShown("Booth_2/PickCoin"));

    const std::int64_t coins = Coins();
    FollowGuide(player, NewbieGuideType::GetCash);
    EXPECT_EQ(Coins(), coins + pending);
    EXPECT_EQ(Hall()->GetStallCoin(2), 0);
    EXPECT_FALSE(player.IsShown("Booth_2/PickCoin"));
    // The booth draws its pile from a count of its own, so an emptied pile in the data does not
    // yet prove that the drawn coins are gone.
    EXPECT_EQ(Require<UIExhibitionBooth>(*player.Find("Booth_2"))->ShownCoinCount(), 0);

    const Vec2 collected = ContentPosition();
    player.DragBy("Booth_3", Vec2(-200, 150));
    player.Wait(1);
    EXPECT_NE(ContentPosition(), collected) << "the hall pans once the coins are collected";
}

// Once the Consume guide is over, the home buttons stay locked until the first sale. Taking the
// goods off means that sale can't come, so the lock has to end with them; stocking again must
// still lead to a sale and its guide.
TEST(HallJourney, GoodsTakenOffBeforeTheFirstSaleLeaveTheHomeUnlocked) {
    Player player(
        {.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::Consume, NewbieGuideType::GetCash})});
    ArriveHome(player);
    FollowGuide(player, NewbieGuideType::Consume);
    EXPECT_FALSE(player.CanTap("UIHome/BtnQuickBegin")) << "while the first sale is on its way";
    player.Tap("Booth_2/BoothClick");
    player.Tap("Booth_2/RemoveItemBtn");
    // Taking goods off asks for confirmation first; until this tap they are still on the stall.
    player.TapWhenReady(Target::Caption("确定"));
    player.Wait(0.5);
    ASSERT_FALSE(Hall()->GetStallItems(2));
    EXPECT_TRUE(player.CanTap("UIHome/BtnQuickBegin")) << "with nothing left to sell, nothing is waited for";

    // The stall may still be selected after the dialog. Tapping it without looking could let go of
    // it and hide the button wanted next.
    if (!player.IsShown("Booth_2/AddItemBtn")) player.TapWhenReady("Booth_2/BoothClick");
    player.TapWhenReady("Booth_2/AddItemBtn");
    player.WaitFor("UIOnshelf/CellA");
    player.Tap("UIOnshelf/CellA");
    player.Wait(0.5);
    player.WaitUntil([] { return Hall()->GetStallCoinCount(2) > 0; }, "the first sale", 40);
    FollowGuide(player, NewbieGuideType::GetCash);
    EXPECT_TRUE(player.CanTap("UIHome/BtnQuickBegin"));
}

// Differs from the test before in its timing: here the goods leave while the Consume guide is
// still pending, so that guide later runs over an empty stall and must not leave a lock behind.
TEST(HallJourney, GoodsTakenOffBeforeTheFirstCustomersGuideEndsLeaveTheHomeUnlocked) {
    const auto prepare = [] {
        Save(1003, 300, kFirstBlockOpen,
             {NewbieGuideType::ExhibitGoods, NewbieGuideType::Consume, NewbieGuideType::GetCash})();
        Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{"100801":3}})");
    };
    Player player({.prepareSave = prepare});
    ArriveHome(player);
    // The stocking guide ended by wrong taps stocks the stall itself; the goods come off before a customer comes.
    EXPECT_EQ(FollowGuideStep(player), 10501);
    // AwaitGuideStep waits for a step and names it but does not carry it out, unlike
    // FollowGuideStep. Step 10502 therefore stays open for the wrong taps.
    EXPECT_EQ(AwaitGuideStep(player), 10502);
    // A spot away from what the guide points at, given as a share of the screen: at 540 by 960 it
    // is (486, 115.2).
    const Vec2 corner = Vec2(Display::Size()) * Vec2(0.9f, 0.12f);
    for (int tap = 0; tap < 10; ++tap) player.Tap(corner);
    player.Wait(0.5);
    ASSERT_TRUE(Hall()->GetStallItems(2));
    player.TapWhenReady("Booth_2/BoothClick");
    player.TapWhenReady("Booth_2/RemoveItemBtn");
    player.TapWhenReady(Target::Caption("确定"));
    player.Wait(0.5);
    ASSERT_FALSE(Hall()->GetStallItems(2));
    // Confirms the order the test depends on: the stall is empty and the guide about the first
    // customer has not ended yet.
    ASSERT_FALSE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::Consume));

    FollowGuide(player, NewbieGuideType::Consume);
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("UIHome/BtnQuickBegin")) << "with nothing on the stall, no sale is waited for";
    EXPECT_TRUE(player.CanTap("UIHome/BtnWareHouse"));
}

// Brackets the three-second countdown from both sides: after 2 seconds nothing may be sold, after
// 2 + 1.5 = 3.5 seconds exactly one piece must be.
TEST(HallJourney, ACustomerWaitsOutTheCountdownBeforeBuying) {
    Player player({.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::GetCash})});
    ArriveHome(player);
    player.WaitUntil([] { return !Page()->Customers().empty(); }, "a customer", 20);
    player.WaitFor("CountDown", 20);
    // Read once the countdown shows, so that the comparison holds whatever was on the stall by
    // then.
    const int left = Hall()->GetStallItems(2)->ItemNum;
    player.Wait(2);
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, left) << "nothing is sold before the three seconds are out";
    player.Wait(1.5);
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, left - 1);
}

TEST(HallJourney, ASaleThatRaisesThePlayersLevelShowsTheLevelUpBanner) {
    Player player({.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::GetCash})});
    ArriveHome(player);
    const Ref<DataPlayer> record = GetData<DataPlayer>();
    const int level = record->GetMainCityLevel();
    // The sum below takes z as the experience the level needs and y as what is already gathered.
    // With y at 40 and z at 100, 100 - 40 - 1 = 59 is added and a single point is still wanting.
    const Vec3 progress = record->GetPlayerLevelData();
    // If the goods gave no experience, the sale could not cross the last point and the banner
    // would be waited for in vain.
    ASSERT_GT(CfgObject::Get(kGuideGoods).Exp, 0);
    // One point short of the next level, which the first sale then passes.
    record->AddExp(static_cast<std::int64_t>(progress.z - progress.y) - 1, "测试");
    // Time for a banner to come up if the added experience had already raised the level; the
    // checks that follow show that it had not.
    player.Wait(0.3);
    EXPECT_EQ(record->GetMainCityLevel(), level);
    EXPECT_FALSE(player.IsShown("UIHome/LevelUpPanel"));

    player.WaitUntil([] { return Hall()->GetStallCoinCount(2) > 0; }, "the first sale", 30);
    player.Wait(0.5);
    EXPECT_EQ(record->GetMainCityLevel(), level + 1);
    EXPECT_TRUE(player.IsShown("UIHome/LevelUpPanel"));
    EXPECT_EQ(player.TextOf("UIHome/LevelUpText"), std::to_string(level + 1));
    // The sale's pile is collected through its guide, which stands over the banner.
    FollowGuide(player, NewbieGuideType::GetCash);
    // The banner closes by a tap on itself, which is possible once the guide that stood over it
    // has ended.
    player.Tap("UIHome/LevelUpPanel");
    EXPECT_FALSE(player.IsShown("UIHome/LevelUpPanel"));
}

/// Whether the content still covers the whole screen.
bool CoversScreen() {
    const Rect& content = Page()->Zoom()->Content();
    const Rect& viewport = Page()->Zoom()->Viewport();
    const float scale = ContentScale();
    // Corners are measured from the viewport's centre. With a viewport 1080 wide, half.x is 540.
    // Content 2000 wide, pivot 0.5, scale 1, at x = 300 spans 300 - 1000 = -700 to 1300 and covers
    // it; at x = 500 it starts at -500 and leaves a gap on the left.
    const Vec2 half = viewport.Size() / 2.0f;
    const Vec2 low = content.AnchoredPosition() - content.Pivot() * content.Size() * scale;
    const Vec2 high = low + content.Size() * scale;
    // One unit of tolerance, so that rounding at a content edge lying exactly on the screen's edge
    // does not fail the check.
    constexpr float kSlack = 1;
    return low.x <= -half.x + kSlack && low.y <= -half.y + kSlack && high.x >= half.x - kSlack &&
           high.y >= half.y - kSlack;
}

TEST(HallJourney, ZoomAndPanStayWithinTheirBounds) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    // Both turns go far beyond what the zoom allows, so the scale must end on the limit itself.
    // Starting the second from the smallest zoom also crosses the whole range.
    for (const float notches : {-30.0f, 40.0f}) {
        player.Wheel("Booth_2", notches);
        player.Wait(1);
        EXPECT_NEAR(ContentScale(), notches < 0 ? Page()->Zoom()->ZoomMin() : Page()->Zoom()->ZoomMax(), 1e-3);
        EXPECT_TRUE(CoversScreen());
    }
    // Pulls far enough to run past the content's edges: right, then down, then left and up.
    // Halved, the last is (-3000, 3000) from the middle of a 540 by 960 screen. The wait lets the
    // content come to rest before its edges are measured.
    for (const Vec2& drag : {Vec2(3000, 0), Vec2(0, -6000), Vec2(-6000, 6000)}) {
        player.DragBy(Vec2(540, 960) * 0.5f, drag * 0.5f);
        player.Wait(1.5);
        EXPECT_TRUE(CoversScreen()) << drag.x << " " << drag.y;
    }
}

// The GetCash guide is still pending, which holds the hall in place. Position and scale are
// compared exactly, because a held hall must not move even slightly; 1 is the scale it opened
// with.
TEST(HallJourney, TheHallNeitherPansNorZoomsBeforeTheFirstCoinsAreCollected) {
    Player player({.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::GetCash})});
    ArriveHome(player);
    const Vec2 before = ContentPosition();
    player.DragBy("Booth_3", Vec2(-200, 150));
    player.Wheel("Booth_2", -10);
    player.Wait(0.5);
    EXPECT_EQ(ContentPosition(), before);
    EXPECT_EQ(ContentScale(), 1);
}

TEST(HallJourney, LockedBlocksShowWhatTheyWaitFor) {
    // At player level 6 the blocks that need levels 1, 3 and 5 can be bought, the one at 8 is the next, 11 waits.
    Player player({.prepareSave = Save(2003, 50, "")});
    ArriveHome(player);
    // Zooms out fully so that the further blocks are in view together before their badges are
    // read.
    Page()->SetContentGuidePosAndScale(Vec2(0), Vec3(Page()->Zoom()->ZoomMin()));
    player.Wait(0.5);
    const auto badge = [&](int block) {
        return Require<UISprite>(*player.Find(fmt::format("Block_{}/UnlockImage", block)))->SpriteName();
    };
    for (const int block : {1001, 1002, 1003}) {
        EXPECT_EQ(badge(block), "icon_unlock_Image") << block;
        EXPECT_FALSE(player.IsShown(fmt::format("Block_{}/UnlockCost", block)));
    }
    // The next block in line shows the level it needs instead of the unlock badge, while the one
    // after it shows its locked stand without a button.
    EXPECT_EQ(badge(1004), "icon_level_Image");
    EXPECT_EQ(player.TextOf("Block_1004/UnlockCost"), "8级");
    EXPECT_TRUE(player.IsShown("Block_1005/UnlockBooth"));
    EXPECT_FALSE(player.IsShown("Block_1005/UnlockButton"));

    player.Tap("Block_1004/UnlockButton");
    // The refusal comes as a message at the tap, and the build window must not open at all.
    EXPECT_TRUE(player.Sees("等级不够，无法解锁!"));
    EXPECT_FALSE(UITools::GetWindow<UIBuild>());
}

/// Drags the floor so that the rows above come into view.
void LookFurtherUp(Player& player) {
    // Screen y grows upwards, so a negative drag pulls the content down and uncovers the rows
    // above. At a height of 960 it goes from 576 to 288.
    player.DragBy(Vec2(Display::Size()) * Vec2(0.5f, 0.6f), Vec2(0, -0.3f * static_cast<float>(Display::Size().y)));
    player.Wait(1);
}

// One save serves both outcomes: 600 coins pay the 500 for block 1002, and the 100 left over are
// too few for block 1003.
TEST(HallJourney, ABlockIsBoughtInTheBuildWindowAndItsStallsOpen) {
    Player player({.prepareSave = Save(2003, 600, kFirstBlockStocked)});
    ArriveHome(player);
    LookFurtherUp(player);
    player.Tap("Block_1002/UnlockButton");
    player.WaitFor("UIBuild");
    EXPECT_EQ(player.TextOf("UIBuild/CostTxt"), "500");
    EXPECT_EQ(player.TextOf("UIBuild/BuildText"), "修建");
    player.Tap("UIBuild/BuildBtn");
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow<UIBuild>());
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Hall()->IsMarketBlockUnlock(1002));
    // The stalls of the new block start at level 1 without having been bought one by one.
    for (const int stall : {4, 5, 6}) {
        EXPECT_EQ(Hall()->GetStallLevel(stall), 1);
        EXPECT_TRUE(player.IsShown(fmt::format("Booth_{}", stall)));
    }
    // The stand that marked the block as locked has to go, or it would lie over the stalls that
    // are now open.
    EXPECT_FALSE(player.IsShown("Block_1002/UnlockBooth"));

    // Too few coins for the next: the window says so, and the button refuses.
    LookFurtherUp(player);
    player.Tap("Block_1003/UnlockButton");
    player.WaitFor("UIBuild");
    EXPECT_EQ(player.TextOf("UIBuild/BuildText"), "现金不足");
    EXPECT_EQ(Require<UISprite>(*player.Find("UIBuild/BuildBtn"))->SpriteName(), "btn_greyM_Image");
    // The greyed button still takes taps; it answers with a message, leaves the window open and
    // changes neither the coins nor the block.
    player.Tap("UIBuild/BuildBtn");
    EXPECT_TRUE(player.Sees("金币不足"));
    EXPECT_TRUE(player.IsShown("UIBuild"));
    EXPECT_FALSE(Hall()->IsMarketBlockUnlock(1003));
    EXPECT_EQ(Coins(), 100);
}

// The window's offer can go stale while it is open. Building must then just close the window: no
// second payment and no second entry for the block.
TEST(HallJourney, ABlockThatOpenedWhileTheBuildWindowStoodOpenIsNotSoldAgain) {
    Player player({.prepareSave = Save(1003, 300, "")});
    ArriveHome(player);
    player.Tap("Block_1001/UnlockButton");
    player.WaitFor("UIBuild");
    Hall()->UnlockNewMarketBlock(1001);  // As a skipped guide does.
    player.Tap("UIBuild/BuildBtn");
    player.Wait(0.5);
    EXPECT_FALSE(UITools::GetWindow<UIBuild>());
    EXPECT_EQ(Coins(), 300);
    // A block listed twice would still count as unlocked, so the entries themselves are counted.
    EXPECT_EQ(std::ranges::count(Hall()->GetUnlockMarketBlock(), 1001), 1);
}

// Starts at level 3, two steps below the top, to see an ordinary upgrade, the one that reaches the
// top, and an attempt beyond it.
TEST(HallJourney, AStallIsLevelledUpUntilItsTopLevel) {
    const std::string hall = R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":3,"3":1}})";
    Player player({.prepareSave = Save(2003, 6000, hall)});
    ArriveHome(player);
    player.Tap("Booth_2/BoothClick");
    player.Tap("Booth_2/UpgradeBtn");
    player.WaitFor("UILevelUp");
    EXPECT_EQ(player.TextOf("UILevelUp/TxtCurPrice"), "20.0%");
    EXPECT_EQ(player.TextOf("UILevelUp/TxtNextCapcity"), "22");
    player.Tap("UILevelUp/BtnUpgrade");
    EXPECT_EQ(Hall()->GetStallLevel(2), 4);
    // 6000 - 1400 = 4600 after level 4, and 4600 - 3600 = 1000 after level 5. The window stays
    // open between the two taps and has to offer the new price by itself.
    EXPECT_EQ(Coins(), 6000 - 1400);
    player.Tap("UILevelUp/BtnUpgrade");
    EXPECT_EQ(Hall()->GetStallLevel(2), 5);
    EXPECT_EQ(Coins(), 6000 - 1400 - 3600);
    // At the top the window swaps its upgrade part for the content that shows the final values.
    EXPECT_TRUE(player.IsShown("UILevelUp/MaxContent"));
    EXPECT_FALSE(player.IsShown("UILevelUp/BtnUpgrade"));
    EXPECT_EQ(player.TextOf("UILevelUp/TxtMaxPrice"), "50.0%");

    // The hidden button at the top level must neither charge nor pay.
    UITools::GetWindow<UILevelUp>()->ClickUpgrade();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Hall()->GetStallLevel(2), 5);
    // The label on the stall outside the window has to follow as well.
    EXPECT_EQ(player.TextOf("Booth_2/LevelText"), "5");
}

// 119 coins fall short of the first upgrade's price. As in the build window, the button can still
// be tapped and says why it refuses.
TEST(HallJourney, TooFewCoinsGreyTheUpgradeButton) {
    const std::string hall = R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})";
    Player player({.prepareSave = Save(2003, 119, hall)});
    ArriveHome(player);
    player.Tap("Booth_2/BoothClick");
    player.Tap("Booth_2/UpgradeBtn");
    player.WaitFor("UILevelUp");
    EXPECT_EQ(player.TextOf("UILevelUp/TxtUpgrade"), "现金不足");
    player.Tap("UILevelUp/BtnUpgrade");
    EXPECT_TRUE(player.Sees("金币不足"));
    EXPECT_EQ(Hall()->GetStallLevel(2), 1);
    EXPECT_EQ(Coins(), 119);
}

TEST(HallJourney, TheUnlockGuideBuildsTheFirstBlockAndHandsOverToStocking) {
    Player player({.prepareSave = Save(1003, 300, "", {NewbieGuideType::UnlockBooth, NewbieGuideType::ExhibitGoods})});
    ArriveHome(player);
    // FollowGuideStep carries out the step on show and returns its number, so the order of the
    // guide is checked along with its effect.
    EXPECT_EQ(FollowGuideStep(player), 10401);
    player.WaitFor("UIBuild");
    EXPECT_EQ(FollowGuideStep(player), 10402);
    EXPECT_TRUE(Hall()->IsMarketBlockUnlock(1001));
    // The guided build is paid like any other: 300 - 100 = 200.
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(UITools::GetWindow<UIBuild>());
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::UnlockBooth));
    // The stocking guide follows without any action in between, which is the handover this test is
    // about.
    EXPECT_EQ(AwaitGuideStep(player), 10501);
    EXPECT_TRUE(player.IsShown("Booth_2"));
}

// Ending the guide by wrong taps must leave the player no worse off than following it, otherwise
// the next guide would have no stall to point at.
TEST(HallJourney, TenWrongTapsEndTheUnlockGuideWithTheBlockOpen) {
    Player player({.prepareSave = Save(1003, 300, "", {NewbieGuideType::UnlockBooth, NewbieGuideType::ExhibitGoods})});
    ArriveHome(player);
    EXPECT_EQ(AwaitGuideStep(player), 10401);
    const Vec2 corner = Vec2(Display::Size()) * Vec2(0.9f, 0.12f);
    for (int tap = 0; tap < 10; ++tap) player.Tap(corner);
    player.Wait(1);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::UnlockBooth));
    EXPECT_TRUE(Hall()->IsMarketBlockUnlock(1001));
    // The block is a gift here: the 300 coins stay whole, whereas building it through the guide
    // leaves 200.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(AwaitGuideStep(player), 10501);
}

// The guide finishes its own work when wrong taps end it, and it must also undo its hold on the
// stall and leave no shelf window open.
TEST(HallJourney, TenWrongTapsEndTheStockingGuideWithTheStallStockedAndLetGo) {
    const auto prepare = [] {
        Save(1003, 300, kFirstBlockOpen, {NewbieGuideType::ExhibitGoods})();
        Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{"100801":3}})");
    };
    Player player({.prepareSave = prepare});
    ArriveHome(player);
    EXPECT_EQ(FollowGuideStep(player), 10501);
    EXPECT_EQ(AwaitGuideStep(player), 10502);
    // Checked before the taps, since the later check that the selection is gone would mean nothing
    // had there been none.
    ASSERT_TRUE(UIExhibitionHall::SelectedBooth()) << "the guide has selected the stall";
    const Vec2 corner = Vec2(Display::Size()) * Vec2(0.9f, 0.12f);
    for (int tap = 0; tap < 10; ++tap) player.Tap(corner);
    player.Wait(1);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::ExhibitGoods));
    EXPECT_EQ(Hall()->GetStallItems(2), (StallItemInfo{kGuideGoods, 2}));
    // Of the three goods in the group two went on the stall, so 3 - 2 = 1 is left; nothing is
    // created or lost.
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(100801), 1);
    EXPECT_FALSE(UIExhibitionHall::SelectedBooth()) << "the stall it had selected lets go";
    EXPECT_FALSE(player.IsShown("UIOnshelf"));
}

// Covers the way back into the warehouse and the saved form of the hall: the second half reads the
// same values after a restart, when they can only come from what was stored.
TEST(HallJourney, TakingGoodsOffPutsThemBackAndTheHallIsAsLeftAfterARestart) {
    const std::string hall =
        R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":2,"2":1,"3":1},)"
        R"("allStallItems":{"1":{"ItemId":1008014,"ItemNum":5},"3":{"ItemId":1008024,"ItemNum":4}},)"
        R"("stallCoins":{"3":30},"stallCoinCount":{"3":3}})";
    Player player({.prepareSave = Save(2003, 50, hall)});
    ArriveHome(player);
    // The starting stock is read instead of assumed, so only the growth by the five goods of stall
    // 1 is checked.
    const int stored = GetData<DataFishMarket>()->GetStoreItemNum(kGuideGoods);
    player.Tap("Booth_1/BoothClick");
    player.Tap("Booth_1/RemoveItemBtn");
    player.TapWhenReady(Target::Caption("确定"));
    player.Wait(0.5);
    EXPECT_FALSE(Hall()->GetStallItems(1));
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreItemNum(kGuideGoods), stored + 5);
    EXPECT_EQ(player.TextOf("Booth_1/NameText"), "空闲");

    player.Restart();
    ArriveHome(player);
    EXPECT_EQ(Hall()->GetStallLevel(1), 2);
    EXPECT_FALSE(Hall()->GetStallItems(1));
    EXPECT_EQ(Hall()->GetStallItems(3)->ItemNum, 4);
    // The booth has to rebuild its drawn pile from the saved count of 3, not from the value of 30
    // coins.
    EXPECT_EQ(Require<UIExhibitionBooth>(*player.Find("Booth_3"))->ShownCoinCount(), 3);
    // Four goods out of a room for six, which is what a stall at level 1 holds.
    EXPECT_EQ(player.TextOf("Booth_3/NumText"), "4/6");
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreItemNum(kGuideGoods), stored + 5);
}

TEST(HallJourney, BehindALevelTheHallIsHiddenDeafAndFrozenAndComesBackWhole) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    // Without at least one customer the loops below would run over an empty list and pass without
    // checking anything.
    player.WaitUntil([] { return !Page()->Customers().empty(); }, "a customer", 30);
    const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>();
    hall->RunBackGround(true);
    player.Wait(0.2);
    EXPECT_FALSE(player.IsShown("Booth_2"));
    EXPECT_FALSE(Page()->Zoom()->IsEnabled());
    for (const Ref<UIExhibitionNPC>& walker : Page()->Customers()) {
        EXPECT_TRUE(walker->Body()->IsFrozen());
        EXPECT_FALSE(player.IsShown(walker->Body()->GetNode().FindDescendant("Head")));
    }
    // Freezing concerns only how the walker is drawn. Its place on the path must go on changing,
    // or customers would not reach the stalls during a level.
    const float before = Page()->Customers().front()->NormalizedT();
    player.Wait(1);
    EXPECT_NE(Page()->Customers().front()->NormalizedT(), before) << "walkers go on walking behind a level";

    hall->RunBackGround(false);
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("Booth_2"));
    EXPECT_TRUE(Page()->Zoom()->IsEnabled());
    for (const Ref<UIExhibitionNPC>& walker : Page()->Customers()) EXPECT_FALSE(walker->Body()->IsFrozen());
    // Two walkers for the same customer would put one pointer into the set twice, making it
    // smaller than the list of walkers. The manager's own count then rules out a customer left
    // without a walker.
    std::set<const MarketNPC*> models;
    for (const Ref<UIExhibitionNPC>& walker : Page()->Customers()) models.insert(walker->Model().get());
    EXPECT_EQ(models.size(), Page()->Customers().size()) << "no customer has two walkers";
    EXPECT_EQ(models.size(), MarketManager::Instance()->GetMarketNpcList().size());
}

// Customers and tourists belong to their managers and outlive the window. A hall opened afterwards
// gets no arrival event for them and has to create their walkers from the managers' lists.
TEST(HallJourney, AHallOpenedLateGivesWalkersToTheCustomersAndTouristsAlreadyThere) {
    // An unlocked area lets tourists come in addition to the customers of the open block.
    const std::string hall = R"({"unlockedAreaID":[1],"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                             R"("allStallItems":{"2":{"ItemId":1008014,"ItemNum":9}}})";
    Player player({.prepareSave = Save(2003, 50, hall)});
    ArriveHome(player);
    player.WaitUntil([] { return !ExhibitionManager::Instance()->GetTouristNpcList().empty(); }, "a tourist", 40);
    player.WaitUntil([] { return !MarketManager::Instance()->GetMarketNpcList().empty(); }, "a customer", 40);
    UITools::CloseWindow<UIExhibitionHall>();
    player.Wait(0.5);
    UITools::OpenWindow<UIExhibitionHall>();
    player.WaitFor("UIExhibitionHall");
    player.Wait(0.5);
    EXPECT_EQ(Page()->Customers().size(), MarketManager::Instance()->GetMarketNpcList().size());
    EXPECT_EQ(Page()->Tourists().size(), ExhibitionManager::Instance()->GetTouristNpcList().size());
    // The link is needed in both directions: code that starts from the customer reaches its walker
    // through UINpc.
    for (const auto& customer : MarketManager::Instance()->GetMarketNpcList()) EXPECT_TRUE(customer->UINpc);
}

TEST(HallJourney, APostedWorkerStandsAtItsBlockUntilTakenOff) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    const Ref<UIWorkerNPC> worker = PostWorkerAtTheFirstBlock(player);
    ASSERT_TRUE(worker);
    EXPECT_EQ(worker->BlockID(), 1001);
    // The worker's place comes from the floor plan, where the block's path has a node for it.
    // Being within the arrival distance counts as standing there.
    const Ref<Node> seller = Page()->GetNode().FindDescendant("blockPath_1001")->FindChild("seller");
    EXPECT_LT(glm::distance(worker->GetNode().Position(), seller->Position()), kArrivalDistance);
    WorkerManager::Instance()->RemoveWorkerFromBlock(1001, true);
    player.Wait(0.5);
    EXPECT_TRUE(Page()->Workers().empty());
}

// A walker steps in a copy of its parent's placements, on points its path reads again only when they move: wherever
// the hall is zoomed, panned or refitted to the screen, each stands where its path puts it, worked out afresh.
TEST(HallJourney, WalkersStandOnTheirPathsThroughZoomsPansAndANewScreenSize) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    player.WaitUntil([] { return Page()->Customers().size() >= 3; }, "three customers", 60);
    // Those set up in the last frame are placed in this one.
    std::set<std::pair<const UIExhibitionNPC*, const MarketNPC*>> before;
    // Counts the comparisons made, because the conditions further down can skip a walker without
    // failing.
    int checked = 0;
    const auto expectOnTheirPaths = [&](const std::string& after) {
        std::set<std::pair<const UIExhibitionNPC*, const MarketNPC*>> now;
        for (const Ref<UIExhibitionNPC>& walker : Page()->Customers()) {
            // The key joins walker and customer, so a walker that is handed to another customer
            // counts as newly set up.
            const std::pair key(walker.Get(), walker->Model().get());
            now.insert(key);
            // A walker counts from its second frame on. The very first call therefore compares
            // nothing and merely fills the set.
            if (!before.contains(key) || !walker->Path()) continue;
            const Node& node = walker->GetNode();
            // The path gives a point in the world, which is brought into the parent's space
            // because that is where the walker's own position is kept.
            const Vec3 expected = node.Parent()->ToLocal(walker->Path()->PointAt(walker->NormalizedT()));
            EXPECT_LT(glm::distance(Vec2(node.LocalPosition()), Vec2(expected)), 0.01f) << after;
            ++checked;
        }
        // Keeps just this frame's pairs, so that one that vanishes and returns is treated as new
        // again.
        before = std::move(now);
    };
    // Checks after every single frame, since a placement that is late by one frame would no longer
    // show after a longer wait.
    const auto frames = [&](int count, const std::string& after) {
        for (int frame = 0; frame < count; ++frame) {
            player.Step();
            expectOnTheirPaths(after);
        }
    };
    frames(2, "at rest");
    for (const float notches : {-6.0f, 10.0f, -3.0f}) {
        const float scale = ContentScale();
        player.Wheel("Booth_2", notches);
        frames(20, fmt::format("a zoom of {} notches", notches));
        // Proves that the wheel really changed the scale; otherwise the twenty frames would have
        // tested a hall at rest.
        EXPECT_NE(ContentScale(), scale);
    }
    for (const Vec2& drag : {Vec2(400, 0), Vec2(-300, 500)}) {
        const Vec2 position = ContentPosition();
        player.DragBy(Vec2(540, 960) * 0.5f, drag);
        frames(30, fmt::format("a pan by {} {}", drag.x, drag.y));
        EXPECT_NE(ContentPosition(), position);
    }
    // Another width refits the canvas and moves the points of the paths without any pan or zoom.
    // Going back checks the same in the other direction.
    Display::SetSize({720, 960});
    frames(20, "a wider screen");
    Display::SetSize({540, 960});
    frames(20, "the screen as before");
    // The calls above make 2 + 60 + 60 + 40 = 162 frames. Three customers would give up to 486
    // comparisons, so more than 300 asks for nearly two walkers a frame.
    EXPECT_GT(checked, 300);
}

TEST(HallJourney, ACustomerWhosePathIsGoneStandsWhereItWas) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    player.WaitUntil([] { return !Page()->Customers().empty(); }, "a customer", 30);
    // A walker set up in the last frame gets its place in the next one, so one more frame passes
    // before its position is relied on.
    player.Step();
    const Ref<UIExhibitionNPC> walker = Page()->Customers().front();
    ExpectStandsWhenItsPathIsGone(player, walker);
}

// Same check as for a customer, but for the other kind of walker, which stands at its post instead
// of walking on.
TEST(HallJourney, APostedWorkerWhosePathIsGoneStandsWhereItWas) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    const Ref<UIWorkerNPC> worker = PostWorkerAtTheFirstBlock(player);
    ASSERT_TRUE(worker);
    ExpectStandsWhenItsPathIsGone(player, worker);
}

TEST(HallJourney, AWalkerFacesItsWayAndIsDrawnByItsHeight) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    player.WaitUntil([] { return !Page()->Customers().empty(); }, "a customer", 30);
    const Ref<UIExhibitionNPC> walker = Page()->Customers().front();
    // A tangent to the left flips the body, straight down does not. Upward takes the c clips and
    // downward the f clips. On level ground the side decides: to the right gives c, to the left
    // gives f, so the two flat cases fix that boundary.
    const struct {
        Vec3 tangent;
        bool walking;
        const char* clip;
        bool flipped;
    } cases[] = {{{1, 0, 0}, true, "c_walking01", false},   {{1, -1, 0}, true, "f_walking01", false},
                 {{-1, 1, 0}, true, "c_walking01", true},   {{-1, -1, 0}, true, "f_walking01", true},
                 {{1, 1, 0}, false, "c_stand01", false},    {{0, -1, 0}, false, "f_stand01", false},
                 {{-1, 0.5f, 0}, false, "c_stand01", true}, {{-1, 0, 0}, false, "f_stand01", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.clip);
        if (test.walking) {
            walker->PlayMove(test.tangent);
        } else {
            walker->PlayIdle(test.tangent);
        }
        EXPECT_EQ(walker->Body()->State(), test.clip);
        EXPECT_EQ(walker->Body()->IsFlipped(), test.flipped);
    }
    // A zero tangent has no direction to derive a facing from, so the one before must be kept or a
    // halted walker would snap round.
    const UINPCBase::NPCDirection facing = walker->CurrentDir();
    walker->PlayMove(Vec3(0));
    EXPECT_EQ(walker->CurrentDir(), facing) << "a standstill keeps the facing";

    // The lower on the floor, the later it is drawn. 4562 units change the order by 700, so y =
    // 100 takes off about 15.3 and 450 becomes 434.7, rounded to 435.
    for (const auto& [y, order] : {std::pair{0.0f, 450}, {4562.0f, -250}, {-4562.0f, 1150}, {100.0f, 435}})
        EXPECT_EQ(UINPCBase::SortingOrderAt(y), order) << y;
}

// A walker's canvas leaves it out of drawing and hits while its rect, grown by its reach, is off the screen: so all
// that a customer shows, every bubble of the table through its pop-in and each of its markers, stays within that.
TEST(HallJourney, EverythingACustomerShowsStaysWithinItsReach) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    player.WaitUntil([] { return !Page()->Customers().empty(); }, "a customer", 30);
    const Ref<UIExhibitionNPC> walker = Page()->Customers().front();
    Node& node = walker->GetNode();
    const Ref<Canvas> canvas = node.Get<Canvas>();
    // Without a reach the comparison below would have nothing to measure against.
    ASSERT_TRUE(canvas && canvas->HasReach());
    // Turns the markers on together, although play would show them at different times, to get the
    // largest extent at once.
    for (const char* marker : {"CountDown", "Debate", "ThiefPanel", "FootEffect"}) {
        node.FindDescendant(marker)->SetActive(true);
    }
    for (const CfgBubbleTable& row : CfgBubble::Rows()) {
        walker->ShowBubble(row.BubbleText, 0.1f, true);
        // Looks at each frame of the pop-in, since a bubble may for a moment be larger than it is
        // at rest.
        for (int frame = 0; frame < 15; ++frame) {
            player.Step();
            // Grows the walker's rect by the reach on all four sides, then takes it to the screen
            // so that it can be compared with the graphics there.
            const Box2 rect = node.GetRect().LocalBox();
            const Box2 reach = ScreenBox({rect.min - canvas->Reach(), rect.max + canvas->Reach()}, node.WorldMatrix(),
                                         CameraOf(node).Get());
            for (const Ref<Graphic>& graphic : node.GetAllInTree<Graphic>()) {
                const Box2 box = ScreenBox(graphic->GetRect());
                // How far a graphic sticks out, negative when inside. With the reach starting at x
                // = 100 and a box at x = 97 it is 3; with the box at 110 it is -10. Half a pixel
                // is allowed for rounding.
                const Vec2 beyond = glm::max(reach.min - box.min, box.max - reach.max);
                EXPECT_LE(std::max(beyond.x, beyond.y), 0.5f)
                    << graphic->GetNode().Path() << " with " << row.BubbleText;
            }
        }
    }
}

// A selected stall's buttons are drawn over the walkers wherever in the hall they walk, and under every window that
// opens over the hall.
TEST(HallJourney, ASelectedStallsButtonsAreDrawnOverTheWalkersAndUnderTheWindows) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    player.WaitUntil([] { return !Page()->Customers().empty(); }, "a customer", 30);
    player.Tap("Booth_2/BoothClick");
    player.Wait(0.3);
    // Asks for the canvas the button is drawn by, because the drawing order belongs to the canvas
    // and not to the button.
    const Ref<Canvas> buttons = player.Find("Booth_2/UpgradeBtn")->GetInParents<Canvas>();
    ASSERT_TRUE(buttons);
    const Ref<Canvas> walker = Page()->Customers().front()->GetNode().GetInParents<Canvas>();
    ASSERT_TRUE(walker);
    EXPECT_GT(buttons->SortingOrder(), walker->SortingOrder());
    const float edge = UINPCBase::kContentHeight / 2;
    // The customer at hand may be anywhere, so the front edge, where walkers get their highest
    // order, is checked too.
    EXPECT_GT(buttons->SortingOrder(), UINPCBase::SortingOrderAt(-edge)) << "a walker at the hall's front";
    EXPECT_LT(buttons->SortingOrder(), EWindowLayer::Panel);

    player.Tap("Booth_2/UpgradeBtn");
    player.WaitFor("UILevelUp/BtnUpgrade");
    EXPECT_LT(buttons->SortingOrder(), UITools::GetWindow<UILevelUp>()->Depth());
}

// A hall at level 2003 whose second stall holds six goods, with the guides to upgrade a stall and to stock it again
// yet to come, and five of the goods in the warehouse.
void UpgradeGuideSave() {
    const std::string hall = R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                             R"("allStallItems":{"2":{"ItemId":1008014,"ItemNum":6}}})";
    // Save only returns a function, so it is called right here; the warehouse entry is added after
    // it.
    Save(2003, 50, hall, {NewbieGuideType::UpgradeBooth, NewbieGuideType::ExhibitGoodsAgain})();
    Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{"100801":5}})");
}

TEST(HallJourney, AGuideAndAFeaturesAnnouncementNeverShowTogether) {
    const auto prepare = [] {
        UpgradeGuideSave();
        // The task list is yet to be announced, as on the first return from the level that opens it.
        std::string record = Preferences::GetString("STORAGE_DATA_PLAYER");
        // Cuts the eight characters of the entry, including its comma, so that the record stays
        // valid JSON. The entry has to be there and not stand last: if find came back
        // empty-handed, replace would throw.
        record.replace(record.find(R"("102":1,)"), 8, "");
        Preferences::SetString("STORAGE_DATA_PLAYER", record);
    };
    Player player({.prepareSave = prepare});
    // Waits for the procedure alone, because the loop itself deals with whichever of the two opens
    // first.
    AwaitProcedure(player, Procedure::kMain);
    const Ref<NewbieGuideSequence> guide = NewbieGuideSequence::Instance();
    const auto announced = [] { return bool(UITools::GetWindow("UIFunctionUnlock")); };
    const int steps[] = {11101, 11102, 11103, 11104, 11201};
    bool seen = false;
    // Only a guide step that was carried out moves the count on. An announcement is closed and the
    // same step is waited for again.
    for (int step = 0; step < 5;) {
        player.WaitUntil([&] { return guide->IsStepShown() || announced(); }, "a guide step or an announcement", 30);
        // Gives the other one time to appear as well, since an overlap might not show in the very
        // first frame.
        player.Wait(0.4);
        ASSERT_FALSE(guide->IsStepShown() && announced()) << "at step " << guide->StepId();
        if (announced()) {
            seen = true;
            player.TapWhenReady("UIFunctionUnlock/bg");
            // Waits for it to be gone, or the next round would find the same announcement still
            // open.
            player.WaitUntil([&] { return !announced(); }, "the announcement to close");
            continue;
        }
        EXPECT_EQ(FollowGuideStep(player), steps[step]);
        ++step;
    }
    // Guards the test itself: had the announcement never come, no overlap could have been found
    // either.
    EXPECT_TRUE(seen) << "the task list was announced in between";
}

TEST(HallJourney, TheUpgradeGuideRaisesTheGuideStallForFreeAndAsksForMoreGoods) {
    Player player({.prepareSave = UpgradeGuideSave});
    ArriveHome(player);
    for (const int step : {11101, 11102, 11103, 11104}) EXPECT_EQ(FollowGuideStep(player), step);
    EXPECT_EQ(Hall()->GetStallLevel(2), 2);
    EXPECT_EQ(Coins(), 50) << "the guided first upgrade is free";
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, 6) << "no goods are lost";
    EXPECT_FALSE(UITools::GetWindow<UILevelUp>());
    EXPECT_EQ(AwaitGuideStep(player), 11201);
    EXPECT_TRUE(player.IsShown("Booth_2/AddItemBtn")) << "the guide points at stocking, not at taking off";
    EXPECT_FALSE(player.IsShown("Booth_2/RemoveItemBtn"));
    FollowGuide(player, NewbieGuideType::ExhibitGoodsAgain);
    // At level 2 the stall has room for ten, so 10 - 6 = 4 goods are added and 5 - 4 = 1 stays in
    // the warehouse.
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, 10) << "the stall is filled to its new room";
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreItemNum(kGuideGoods), 1) << "and nothing more leaves the warehouse";
    player.Wait(1);
    // The fox event's list waited under the guide.
    EXPECT_TRUE(DismissFoxTasks(player));
    player.Tap("Booth_2/BoothClick");
    EXPECT_TRUE(player.IsShown("Booth_2/RemoveItemBtn")) << "after the guide a stocked stall offers taking off again";
    EXPECT_FALSE(player.IsShown("Booth_2/AddItemBtn"));
}

// Posts carry negative ids beside the market blocks, yet are focused, selected and let go in the
// same way.
TEST(HallJourney, FocusingAPostOpensItsPanelAndZoomsOnIt) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    UITools::GetWindow<UIExhibitionHall>()->FocusBlock(-1002);
    player.Wait(0.5);
    EXPECT_NEAR(ContentScale(), PinchZoom::kFocusScale, 1e-4);
    EXPECT_TRUE(UIExhibitionHall::SelectedBlock()->IsSelected());
    EXPECT_EQ(UIExhibitionHall::SelectedBlock()->BlockId(), -1002);
    EXPECT_TRUE(player.IsShown("Block_-1002/UISend"));

    player.Tap(Vec2(Display::Size()) * Vec2(0.5f, 0.25f));  // The bare floor below the post.
    EXPECT_FALSE(UIExhibitionHall::SelectedBlock());
    EXPECT_FALSE(player.IsShown("Block_-1002/UISend"));
}

// Stalls 1 to 3 are open but empty, so customers have to find their way to the second block for
// anything to be sold.
TEST(HallJourney, CustomersBuyAtTheSecondBlockOnceItIsBuilt) {
    const std::string hall =
        R"({"unlockedMarketBlock":[1001,1002],"stallLevel":{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1},)"
        R"("allStallItems":{"4":{"ItemId":1008024,"ItemNum":6},"5":{"ItemId":1008024,"ItemNum":6},)"
        R"("6":{"ItemId":1008024,"ItemNum":6}}})";
    Player player({.prepareSave = Save(2003, 50, hall)});
    ArriveHome(player);
    const auto sold = [] {
        // Summed over the three stalls, as it doesn't matter at which of them the customer stops.
        int sales = 0;
        for (const int stall : {4, 5, 6}) sales += Hall()->GetStallCoinCount(stall);
        return sales;
    };
    player.WaitUntil([&] { return sold() > 0; }, "a sale in the second block", 120);
}

// Ties the hand-laid floor plan to the tables: a block, stall or stand added to a table without a
// matching path or point fails here and not as a walker with nowhere to go.
TEST(HallJourney, TheFloorPlanHasAPathForEveryStallStandAndPost) {
    Player player({.prepareSave = Save(2003, 50, "")});
    ArriveHome(player);
    for (const CfgMarketblockTable& block : CfgMarketblock::Rows()) {
        EXPECT_TRUE(Page()->GetBoothBlock(block.Id)) << block.Id;
        EXPECT_TRUE(Page()->HasWorkerPath(block.Id)) << block.Id;
        for (const int stall : block.StallList) EXPECT_TRUE(Page()->HasCustomerPath(stall)) << stall;
    }
    for (const int post : {-1001, -1002, -1003}) {
        EXPECT_TRUE(Page()->GetBoothBlock(post)) << post;
        EXPECT_TRUE(Page()->HasWorkerPath(post)) << post;
    }
    EXPECT_GE(Page()->MuseumPathCount(), 1);
    std::set<int> stalls;
    for (const CfgMarketblockTable& block : CfgMarketblock::Rows())
        stalls.insert(block.StallList.begin(), block.StallList.end());

    // The smallest distance between stops at which a walker still tells them apart when zoomed out: the arrival
    // radius in design units at the smallest zoom.
    const float apart = kArrivalDistance * 192 / Page()->Zoom()->ZoomMin();
    bool guidePathSeen = false;
    for (const Ref<Node>& path : player.Find("Paths")->Children()) {
        const std::string& name = path->Name();
        SCOPED_TRACE(name);
        const Ref<Spline> spline = path->Get<Spline>();
        const std::vector<Ref<Node>> points = path->Children();
        // A stop is recognised by its name alone, so a renamed point silently becomes a plain bend
        // in the path.
        const auto isStop = [](const Node& point) {
            return point.Name().starts_with("booth_") || point.Name().starts_with("exhibitionPoint_");
        };
        if (name.starts_with("npcPath") || name.starts_with("exhibitionPath")) {
            EXPECT_FALSE(isStop(*points.front()));
        }
        for (const Ref<Node>& point : points) {
            // Every stop is at a stand or a stall that the hall has.
            const std::string& stop = point->Name();
            if (!isStop(*point)) continue;
            // The id is what follows the first underscore: booth_12 gives 12. A stop without a
            // number there makes stoi throw.
            const int id = std::stoi(stop.substr(stop.find('_') + 1));
            EXPECT_TRUE(stop.starts_with("booth_") ? stalls.contains(id) : bool(CfgValuableitem::TryFind(id))) << stop;
        }
        // Any museum path may be given to a tourist, so each has to pass by all the stands of the
        // table.
        if (name.starts_with("exhibitionPath")) {
            for (const CfgValuableitemTable& stand : CfgValuableitem::Rows())
                EXPECT_TRUE(path->FindChild(fmt::format("exhibitionPoint_{}", stand.ExhibitionStandName)));
        }
        // Written as i + 1 < size, because size() - 1 would wrap round to a huge number for a path
        // without points.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // Two plain bends may lie as close as they like; the distance matters only where a
            // walker has to notice that it has arrived.
            if (isStop(*points[i]) || isStop(*points[i + 1])) {
                EXPECT_GT(glm::distance(Vec2(points[i]->LocalPosition()), Vec2(points[i + 1]->LocalPosition())), apart);
            }
        }
        if (!guidePathSeen && name.starts_with("npcPath") && path->FindChild("booth_2")) {
            guidePathSeen = true;
            // The points are the path's children, so the child's place among them is also its
            // index on the spline.
            const int index = path->FindChild("booth_2")->SiblingIndex();
            EXPECT_GT(spline->PositionOfPoint(index), 0.15f) << "the guide's customer starts at 0.15, before stall 2";
        }
    }
    EXPECT_TRUE(guidePathSeen);
}

/// Where a part of the hall's page is on the screen, after the scroll view has kept its content within bounds; on the
/// screen or not. "a/b" names b among the descendants of a.
Box2 OnScreen(Player& player, std::string_view path) {
    player.Step(2);
    // For Block_1001/UnlockButton this finds Block_1001 first and then the button inside it, as
    // other blocks have a button of the same name. Without a slash the whole path is the name.
    Ref<Node> node = Page()->GetNode().FindDescendant(path.substr(0, path.find('/')));
    if (path.find('/') != std::string_view::npos) node = node->FindDescendant(path.substr(path.find('/') + 1));
    return ScreenBox(node->GetRect());
}

// Touching the edge still counts as on the screen. A box without size works too, which lets a
// single point be checked.
bool WhollyOnScreen(const Box2& box) {
    return box.min.x >= 0 && box.min.y >= 0 && box.max.x <= Display::Size().x && box.max.y <= Display::Size().y;
}

TEST(HallJourney, TheGuidesFixedViewsShowWhatTheyPointAtAndNothingHalfUnderTheCurrencyBar) {
    Player player({.prepareSave = Save(1003, 300, "", {NewbieGuideType::UnlockBooth, NewbieGuideType::ExhibitGoods})});
    ArriveHome(player);
    EXPECT_EQ(AwaitGuideStep(player), 10401);
    EXPECT_TRUE(WhollyOnScreen(OnScreen(player, "Block_1001/UnlockButton"))) << "the unlock guide's badge";
    // Screen y grows upwards, so a lower edge at or above the screen's height means that nothing
    // of the row shows.
    EXPECT_GE(OnScreen(player, "Block_1002").min.y, Display::Size().y) << "the row above stays above the screen";

    // Sets the pan as a guide would, so the numbers below have to follow when the floor plan or a
    // guide's view is changed.
    const auto view = [](Vec2 position, float scale = 1) {
        Page()->SetContentGuidePosAndScale(position, Vec3(scale, scale, 1));
    };
    view({-25, 1242});  // The pan of the first customer's guide starts at stall 2 ...
    EXPECT_TRUE(WhollyOnScreen(OnScreen(player, "Booth_2/BoothClick")));
    EXPECT_GE(OnScreen(player, "Block_1002").min.y, Display::Size().y);
    view({700, 1242});  // ... and slides to where that customer starts on its path.
    // OnScreen steps by itself before it measures; the point on the path is worked out by hand, so
    // the steps are needed here.
    player.Step(2);
    const Ref<Node> path = Page()->GetNode().FindDescendant("npcPath1");
    ASSERT_TRUE(path->FindChild("booth_2"));
    // The customer starts at 0.15 of the path. The point is already in world space, hence the
    // identity matrix in the next line.
    const Vec2 start(path->Get<Spline>()->PointAt(0.15f));
    EXPECT_TRUE(WhollyOnScreen(ScreenBox(Box2{start, start}, Mat4(1), CameraOf(*path).Get())));
    view({780, 1050});  // The advert's customers come in by the gate.
    EXPECT_TRUE(WhollyOnScreen(OnScreen(player, "Sign")));
    view({343, 490});  // The order guide's customer.
    EXPECT_TRUE(WhollyOnScreen(OnScreen(player, "orderPath1/spot")));
    view({628.2f, -0.38f}, 0.526f);  // The museum's unlock show.
    EXPECT_TRUE(WhollyOnScreen(OnScreen(player, "Stand_1")));
    const Vec2 stand = Page()->GetNode().FindDescendant("Stand_1")->GetRect().AnchoredPosition();
    // The view is the negative of the stand's position plus an offset: a stand at (100, 200) gives
    // -(343, -403) = (-343, 403).
    view(-(stand + Vec2(243, -603)));  // The stand guide.
    EXPECT_TRUE(WhollyOnScreen(OnScreen(player, "Stand_1")));
}

// Plays the four guides in one go, so each starts from what the one before really left behind and
// not from a prepared save.
TEST(HallJourney, TheFirstStallIsBuiltStockedSoldFromAndCollectedThroughTheGuides) {
    const auto prepare = [] {
        Save(1003, 280, "",
             {NewbieGuideType::UnlockBooth, NewbieGuideType::ExhibitGoods, NewbieGuideType::Consume,
              NewbieGuideType::GetCash})();
        // A second group lies in the warehouse, so the check on the item id shows that the guide
        // picks the right goods and not just the only ones.
        Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{"100801":2,"100802":1}})");
    };
    Player player({.prepareSave = prepare});
    ArriveHome(player);
    FollowGuide(player, NewbieGuideType::UnlockBooth);
    EXPECT_TRUE(Hall()->IsMarketBlockUnlock(1001));
    FollowGuide(player, NewbieGuideType::ExhibitGoods);
    ASSERT_TRUE(Hall()->GetStallItems(2));
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemId, kGuideGoods);
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, 2);

    FollowGuide(player, NewbieGuideType::Consume);
    player.WaitUntil([] { return Hall()->GetStallCoinCount(2) > 0; }, "the first sale", 20);
    // Read after the sale, with the pile still lying on the stall, so that the difference is the
    // collection alone.
    const std::int64_t coins = Coins();
    const int pending = Hall()->GetStallCoin(2);
    FollowGuide(player, NewbieGuideType::GetCash);
    EXPECT_EQ(Coins(), coins + pending);

    const Vec2 before = ContentPosition();
    player.DragBy("Booth_3", Vec2(-200, 150));
    player.Wait(1);
    EXPECT_NE(ContentPosition(), before) << "the hall pans once guide 7 is done";
}

// Stall 1 starts with a pile from before the level. It must still be there afterwards, grown by
// later sales, and be collected in one tap.
TEST(HallJourney, ALevelRoundTripLeavesTheHallWholeWithNewPiles) {
    const std::string hall =
        R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
        R"("allStallItems":{"1":{"ItemId":1008014,"ItemNum":6},"2":{"ItemId":1008014,"ItemNum":6},)"
        R"("3":{"ItemId":1008014,"ItemNum":6}},"stallCoins":{"1":10},"stallCoinCount":{"1":1}})";
    Player player({.prepareSave = Save(2003, 50, hall)});
    ArriveHome(player);
    player.Tap("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_FALSE(player.IsShown("Booth_2"));
    // The hall lives on behind the level, so its stalls must be out of reach for taps as well as
    // out of sight.
    EXPECT_FALSE(player.CanTap("Booth_2/BoothClick"));
    const auto sales = [] {
        return Hall()->GetStallCoinCount(1) + Hall()->GetStallCoinCount(2) + Hall()->GetStallCoinCount(3);
    };
    // The save already counts one sale, so a new one shows as more than 1.
    player.WaitUntil([&] { return sales() > 1; }, "a sale behind the level", 90);
    for (const Ref<UIExhibitionNPC>& walker : Page()->Customers()) EXPECT_TRUE(walker->Body()->IsFrozen());

    // Left with nothing found: straight home.
    player.TapWhenReady("BtnExit");
    player.TapWhenReady("BtnDlgOK");
    AwaitHome(player);
    player.Wait(0.5);
    EXPECT_TRUE(player.CanTap("Booth_1/PickCoin"));
    std::set<const MarketNPC*> models;
    for (const Ref<UIExhibitionNPC>& walker : Page()->Customers()) {
        EXPECT_FALSE(walker->Body()->IsFrozen());
        models.insert(walker->Model().get());
    }
    EXPECT_EQ(models.size(), Page()->Customers().size());
    const std::int64_t coins = Coins();
    // Taken right before the tap, because customers may have bought at stall 1 during the level
    // and after it.
    const int waiting = Hall()->GetStallCoin(1);
    player.Tap("Booth_1/PickCoin");
    EXPECT_EQ(Coins(), coins + waiting);
}

// Thieves come by themselves, hence the long wait; all three stalls are stocked so that there is
// something to steal wherever one goes.
TEST(HallJourney, AThiefStealsShowsItsMarkerAndIsCaughtByATap) {
    const std::string hall =
        R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
        R"("allStallItems":{"1":{"ItemId":1008014,"ItemNum":6},"2":{"ItemId":1008014,"ItemNum":6},)"
        R"("3":{"ItemId":1008014,"ItemNum":6}}})";
    Player player({.prepareSave = Save(2008, 50, hall)});
    ArriveHome(player);
    player.WaitUntil([] { return MarketManager::Instance()->HasAnyThief(); }, "a thief", 400);
    // The customer itself is held on to, so its result can still be read after the manager has
    // dropped it.
    const auto thief = MarketManager::Instance()->GetCurrentThief();
    player.WaitUntil([&] { return !thief->StallItems.empty(); }, "a theft", 120);
    const Ref<UIExhibitionNPC> walker = thief->UINpc;
    ASSERT_TRUE(walker);
    player.WaitUntil([&] { return walker->GetNode().FindDescendant("ThiefPanel")->IsActive(); }, "the marker", 5);
    // The walker may be anywhere in the hall, and a tap needs its button on the screen.
    Page()->FocusTransform(walker->GetNode());
    player.Wait(0.3);
    player.Tap(walker->GetNode().FindDescendant("ThiefButton"));
    player.Wait(0.5);
    EXPECT_EQ(thief->ThiefResult, EThiefResult::CaughtBySeller);
    EXPECT_FALSE(MarketManager::Instance()->HasAnyThief());
}

TEST(HallJourney, AFullScreenWindowHidesTheWalkersWithTheHall) {
    Player player({.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::GetCash})});
    ArriveHome(player);
    player.WaitFor("CountDown", 40);
    // The node is looked up while it shows and then kept, so both later checks ask about the same
    // marker.
    const Ref<Node> head = player.Find("CountDown");
    UITools::GetWindow<UIExhibitionHall>()->SetVisible(false);
    player.Wait(0.2);
    EXPECT_FALSE(player.IsShown(head));
    // The window was hidden, not closed, so the marker has to come back with it and not be made
    // anew.
    UITools::GetWindow<UIExhibitionHall>()->SetVisible(true);
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown(head));
}

// Two customers are sent to stall 2, where a worker stands: one who can bargain and one who asks
// for more goods than there are. Neither may take goods from the stall by itself.
TEST(HallJourney, AHagglerWaitsAtAMannedStallUntilTheBargainIsSettled) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    GetData<DataWorker>()->ObtainWork(1003);
    WorkerManager::Instance()->SendWorkerToBlock(1001, 1003, true);
    // Has to exist before the customers are sent, or it could miss the event.
    const Heard<DataExhibitionHall::MarketNPCEnterDebateEvent> entered;
    const auto haggler = std::make_shared<MarketNPC>(900, 2, false);
    haggler->NpcType = MarketNPC::ENPCType::Sell;
    // One piece, within the two that the stall holds, so the bargain can begin.
    haggler->ItemNumber = 1;
    const auto picky = std::make_shared<MarketNPC>(901, 2, false);
    picky->NpcType = MarketNPC::ENPCType::Picky;
    picky->ItemNumber = 5;  // The stall holds 2.
    for (const auto& customer : {haggler, picky})
        SendMessage(DataExhibitionHall::CreateNPCEvent{.marketNPC = customer});
    player.WaitUntil([&] { return entered.Count() > 0; }, "the haggler at the stall", 60);
    EXPECT_EQ(entered.Last().marketnpc, haggler);
    EXPECT_EQ(haggler->DebateStatus, EDebateStatus::InDebate);
    const Ref<Node> mark = haggler->UINpc->GetNode().FindDescendant("Debate");
    EXPECT_TRUE(mark->IsActive());
    EXPECT_TRUE(mark->FindDescendant("SellDebate")->IsActive());
    // Longer than the three seconds an ordinary customer counts down before buying.
    player.Wait(5);
    EXPECT_EQ(haggler->DebateStatus, EDebateStatus::InDebate) << "a haggler waits for as long as it takes";

    const int bargains = Hall()->DebateNpcNumber;
    // Sets the outcome directly, in place of the bargaining window; the walker has to notice the
    // change on its own, drop its mark and let the count go up.
    haggler->DebateStatus = EDebateStatus::Success;
    player.Wait(0.5);
    EXPECT_FALSE(mark->IsActive());
    EXPECT_EQ(Hall()->DebateNpcNumber, bargains + 1);
    player.WaitUntil([&] { return picky->IsTargetStallTriggered(2); }, "the picky customer at the stall", 60);
    EXPECT_NE(picky->DebateStatus, EDebateStatus::InDebate) << "too few goods for a picky customer";
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, 2) << "the bargaining window makes the sale, not the walker";
}

TEST(HallJourney, TheCoinCounterEndsOnTheExactTotalPastThirtyTwoBits) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>();
    const Ref<Text> counter = hall->Go()->FindDescendant("TextCoin")->Get<Text>();
    // Kept in 32 bits, 5,000,000,000 would turn into 5,000,000,000 - 4,294,967,296 = 705,032,704,
    // so a narrowed total shows at once.
    GetData<DataPlayer>()->AddCoins(std::int64_t{5'000'000'000}, "测试");
    // The second reward arrives a tenth of a second after the first, while the counter may still
    // be running, and the counter must not stop at the earlier total.
    for (const int reward : {123, 7}) {
        GetData<DataPlayer>()->AddCoins(reward, "测试");
        SendMessage(DataExhibitionHall::ExhibitionRewardCoin{.tran = player.Find("Booth_2"), .RewardNum = reward});
        player.Wait(0.1);
    }
    player.Wait(3);
    EXPECT_EQ(counter->GetText(), std::to_string(Coins()));
    // 50 + 5,000,000,000 + 123 + 7 = 5,000,000,180.
    EXPECT_EQ(Coins(), 5'000'000'180);
}

TEST(HallJourney, OnceTheGuidesAreDoneCustomersSpreadOverTheStallsAndOnlyThoseOfTheStockedOneBuy) {
    Player player({.prepareSave = Save(1003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    // The hall may hold the number allowed by the player's level plus what the stalls add.
    const int floorLimit = CfgPlayerlevel::Get(GetData<DataPlayer>()->GetMainCityLevel()).MarketCustomerLimitNum +
                           Hall()->GetStallNpcNum();
    std::map<const MarketNPC*, int> targets;
    std::set<int> stalls;
    // Looks in every half second until the first piece is sold; the limit of 600 seconds turns a
    // hall where nobody buys into a failure and not an endless loop.
    for (double waited = 0; Hall()->GetStallItems(2)->ItemNum == 2; waited += 0.5) {
        ASSERT_LT(waited, 600) << "no customer bought at the stocked stall";
        const auto& present = MarketManager::Instance()->GetMarketNpcList();
        ASSERT_LE(static_cast<int>(present.size()), floorLimit);
        // emplace reports true only for a customer not seen before, so each adds the stall it had
        // as its target when first noticed.
        for (const auto& npc : present)
            if (targets.emplace(npc.get(), npc->targetStall()).second) stalls.insert(npc->targetStall());
        player.Wait(0.5);
    }
    // Built block 1001 (stalls 1 to 3) and the next one to build (4 to 6); the guide no longer sends them to stall 2.
    EXPECT_THAT(stalls, testing::IsSubsetOf({1, 2, 3, 4, 5, 6}));
    // More than two different stalls show a real spread, since a guide that still steered them
    // would leave stall 2 as the single target.
    EXPECT_GT(stalls.size(), 2u);
    EXPECT_TRUE(stalls.contains(2));
    EXPECT_GT(Hall()->GetStallCoinCount(2), 0);
    // Stalls 1 and 3 are open but empty: customers may walk there, yet no coins may appear.
    for (const int stall : {1, 3}) EXPECT_EQ(Hall()->GetStallCoinCount(stall), 0);
}

}  // namespace
}  // namespace tide
