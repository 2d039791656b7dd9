#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "hall/area/ui_build.h"
#include "hall/booth/ui_exhibition_booth.h"
#include "hall/booth/ui_level_up.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/pinch_zoom.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "market/customers/market_manager.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/log_watch.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kGuideGoods = 1008014;

/// A save at that level whose guides are all done but the given ones, with these coins and this hall.
std::function<void()> Save(int level, std::int64_t coins, std::string hall, std::vector<NewbieGuideType> pending = {}) {
    return [=] {
        SaveAtLevel(level)();
        for (const NewbieGuideType type : pending) Preferences::Remove(NameOf(type));
        Preferences::SetString("STORAGE_DATA_PLAYER", fmt::format(R"({{"Coins":{},"Exp":800}})", coins));
        if (!hall.empty()) Preferences::SetString("STORAGE_DATA_ExhibitionHall", hall);
    };
}

const std::string kFirstBlockStocked = R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                                       R"("allStallItems":{"2":{"ItemId":1008014,"ItemNum":2}}})";

Ref<DataExhibitionHall> Hall() {
    return GetData<DataExhibitionHall>();
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

Ref<UIHallPage> Page() {
    return UITools::GetWindow<UIExhibitionHall>()->Page();
}

Vec2 ContentPosition() {
    return Page()->Zoom()->Content().AnchoredPosition();
}

float ContentScale() {
    return Page()->Zoom()->Content().GetNode().LocalScale().x;
}

void ArriveHome(Player& player) {
    AwaitHome(player);
    player.WaitFor("UIExhibitionHall");
    player.Wait(1);
}

TEST(HallJourney, TheFirstCustomerBuysAtTheStockedStallAndThePileIsCollected) {
    Player player(
        {.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::Consume, NewbieGuideType::GetCash})});
    ArriveHome(player);
    FollowGuide(player, NewbieGuideType::Consume);
    player.WaitUntil([] { return Hall()->GetStallCoinCount(2) > 0; }, "the first sale", 20);
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, 1);
    const int pending = Hall()->GetStallCoin(2);
    EXPECT_GT(pending, 0);
    EXPECT_TRUE(player.IsShown("Booth_2/PickCoin"));

    const std::int64_t coins = Coins();
    FollowGuide(player, NewbieGuideType::GetCash);
    EXPECT_EQ(Coins(), coins + pending);
    EXPECT_EQ(Hall()->GetStallCoin(2), 0);
    EXPECT_FALSE(player.IsShown("Booth_2/PickCoin"));
    EXPECT_EQ(Require<UIExhibitionBooth>(*player.Find("Booth_2"))->ShownCoinCount(), 0);

    const Vec2 collected = ContentPosition();
    player.DragBy("Booth_3", Vec2(-200, 150));
    player.Wait(1);
    EXPECT_NE(ContentPosition(), collected) << "the hall pans once the coins are collected";
}

TEST(HallJourney, ACustomerWaitsOutTheCountdownBeforeBuying) {
    Player player({.prepareSave = Save(1003, 50, kFirstBlockStocked, {NewbieGuideType::GetCash})});
    ArriveHome(player);
    player.WaitUntil([] { return !Page()->Customers().empty(); }, "a customer", 20);
    player.WaitFor("CountDown", 20);
    const int left = Hall()->GetStallItems(2)->ItemNum;
    player.Wait(2);
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, left) << "nothing is sold before the three seconds are out";
    player.Wait(1.5);
    EXPECT_EQ(Hall()->GetStallItems(2)->ItemNum, left - 1);
}

/// Whether the content still covers the whole screen.
bool CoversScreen() {
    const Rect& content = Page()->Zoom()->Content();
    const Rect& viewport = Page()->Zoom()->Viewport();
    const float scale = ContentScale();
    const Vec2 half = viewport.Size() / 2.0f;
    const Vec2 low = content.AnchoredPosition() - content.Pivot() * content.Size() * scale;
    const Vec2 high = low + content.Size() * scale;
    constexpr float kSlack = 1;
    return low.x <= -half.x + kSlack && low.y <= -half.y + kSlack && high.x >= half.x - kSlack &&
           high.y >= half.y - kSlack;
}

TEST(HallJourney, ZoomAndPanStayWithinTheirBounds) {
    Player player({.prepareSave = Save(2003, 50, kFirstBlockStocked)});
    ArriveHome(player);
    for (const float notches : {-30.0f, 40.0f}) {
        player.Wheel("Booth_2", notches);
        player.Wait(1);
        EXPECT_NEAR(ContentScale(), notches < 0 ? Page()->Zoom()->ZoomMin() : Page()->Zoom()->ZoomMax(), 1e-3);
        EXPECT_TRUE(CoversScreen());
    }
    for (const Vec2& drag : {Vec2(3000, 0), Vec2(0, -6000), Vec2(-6000, 6000)}) {
        player.DragBy(Vec2(540, 960) * 0.5f, drag * 0.5f);
        player.Wait(1.5);
        EXPECT_TRUE(CoversScreen()) << drag.x << " " << drag.y;
    }
}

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

}  // namespace
}  // namespace tide
