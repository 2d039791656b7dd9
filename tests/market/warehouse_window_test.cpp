/*
 * Tests the warehouse in two ways: the layout rules on plain data, without a running game, and the
 * window itself in a game with goods put into the store. The layout turns groups and counts into
 * rows sorted by size and id, with as many slots as the screen has room for. The window tests then
 * check that its tabs, its empty state and its closing agree with that.
 */
#include <gmock/gmock.h>

#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/canvas_space.h"
#include "engine/particles/particles.h"
#include "hub/home/ui_home.h"
#include "market/warehouse/ui_ware_house.h"
#include "support/game.h"
#include "support/rules.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Representative objects of some groups of the first chapter, with (size, kind).
constexpr int kConch = 1008014;      // 1, animal
constexpr int kScallop = 1008024;    // 2, animal
constexpr int kKelp = 1008034;       // 1, wild vegetable
constexpr int kBuckthorn = 1008074;  // 1, fruit
constexpr int kMushroom = 1008084;   // 1, mushroom
constexpr int kOctopus = 1008174;    // 3, animal
constexpr int kMelon = 1008164;      // 2, fruit

// Drops the last digit: object 1008014 belongs to group 100801.
int Group(int objectId) {
    return objectId / 10;
}

void Store(std::initializer_list<std::pair<int, int>> goods) {
    for (const auto& [objectId, count] : goods) GetData<DataFishMarket>()->ReqStoreObjects(objectId, count, "测试");
}

using Ids = std::vector<int>;

/// Taps the element and checks that the touch effect plays where the finger came down.
void TapSeeingTheTouch(Player& player, const std::string& name) {
    // The place is read before the tap, because the tap may open a window that covers or closes
    // the element.
    const Vec2 point = Target(name).ShownPoint();
    player.Tap(point);
    player.Step(2);
    const Ref<Node> cursor = player.Find("UICursor/Cursor");
    EXPECT_LT(glm::distance(ScreenPosition(*cursor), point), 1) << name;
    EXPECT_GT(cursor->GetInTree<Particles>()->Count(), 0) << name;
}

TEST(WarehouseRows, LargerGoodsComeFirstThenByIdAndTheLastRowHasOnlyItsSlots) {
    StartRules();
    // Given out of order on purpose. Size 3 comes first, then the two of size 2 by id, then the
    // two of size 1 by id. Five goods at three to a row leave one slot over, marked by the id -1
    // and the count 0.
    const auto rows = UIWareHouse::LayOut(
        {{Group(kKelp), 8}, {Group(kConch), 12}, {Group(kOctopus), 1}, {Group(kScallop), 5}, {Group(kMelon), 2}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ObjectIds, (Ids{kOctopus, kScallop, kMelon}));
    EXPECT_EQ(rows[0].ObjectNums, (Ids{1, 5, 2}));
    EXPECT_EQ(rows[1].ObjectIds, (Ids{kConch, kKelp, -1}));
    EXPECT_EQ(rows[1].ObjectNums, (Ids{12, 8, 0}));
    EXPECT_TRUE(UIWareHouse::LayOut({}).empty());
    // A group without an object of its own cannot be shown.
    EXPECT_TRUE(UIWareHouse::LayOut({{999999, 3}}).empty());

    // Four to a row on a wider screen.
    const auto wide = UIWareHouse::LayOut(
        {{Group(kKelp), 8}, {Group(kConch), 12}, {Group(kOctopus), 1}, {Group(kScallop), 5}, {Group(kMelon), 2}}, 4);
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0].ObjectIds, (Ids{kOctopus, kScallop, kMelon, kConch}));
    EXPECT_EQ(wide[1].ObjectIds, (Ids{kKelp, -1, -1, -1}));
}

TEST(WarehouseRows, AWiderListHoldsMoreSlotsToARowWithinTheTemplate) {
    // Never fewer than three slots, even at width 0, and six at width 4000. Extra width that is
    // not enough for another slot changes nothing: 1240 and 1320 both give 4.
    for (const auto& [width, slots] :
         std::vector<std::pair<float, int>>{{0, 3}, {600, 3}, {960, 3}, {1240, 4}, {1320, 4}, {1550, 5}, {4000, 6}}) {
        EXPECT_EQ(UIWareHouse::SlotsPerRow(width), slots) << width;
    }
}

TEST(WarehouseRows, EachSizeHasItsFlag) {
    // Sizes 0 and 4 lie outside the range that has flags of its own, and both get the same
    // fallback.
    for (const auto& [size, flag] : std::vector<std::pair<int, std::string_view>>{
             {0, "Booth_bg13"}, {1, "Booth_bg16"}, {2, "Booth_bg15"}, {3, "Booth_bg14"}, {4, "Booth_bg13"}}) {
        EXPECT_EQ(UIWareHouseCell::GetSizeBg(size), flag) << size;
    }
}

TEST(WarehouseWindow, ItsTabsListWhatIsStoredAndItCoversTheHomeUntilClosed) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    Store({{kConch, 12}, {kScallop, 5}, {kBuckthorn, 6}, {kMushroom, 3}, {kMelon, 2}});

    TapSeeingTheTouch(player, "UIHome/BtnWareHouse");
    // Cells count from 0. Five goods at three to a row fill two of them, so the second cell shows
    // that the whole list is there.
    player.WaitFor("UIWareHouse/Cell 1");
    for (const char* name : {"小海螺", "彩霞扇贝", "沙棘果", "沙丘菇", "沙地西瓜", "x12"})
        EXPECT_TRUE(player.Sees(name)) << name;
    // Full screen: the home is hidden and takes no taps, while a toast still shows above.
    EXPECT_FALSE(player.IsShown("UIHome/BtnQuickBegin"));
    // The call takes the key of a text, and the toast shows the text itself.
    UITools::ShowTips("UIWareHouse_Title");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("仓库"));

    TapSeeingTheTouch(player, "UIWareHouse/BtnFruit");
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("沙棘果"));
    EXPECT_TRUE(player.Sees("沙地西瓜"));
    EXPECT_FALSE(player.Sees("小海螺"));
    EXPECT_FALSE(player.IsShown("UIWareHouse/Cell 1"));
    // The larger melon comes before the buckthorn, though it was stored after it. Two goods need
    // one row, so the second cell is hidden.
    EXPECT_THAT(UITools::GetWindow<UIWareHouse>()->Rows().at(0).ObjectIds,
                testing::ElementsAre(kMelon, kBuckthorn, -1));

    // Nothing of this kind was stored, so the tab shows its empty state.
    TapSeeingTheTouch(player, "UIWareHouse/BtnMedicine");
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("UIWareHouse/EmptyHouse"));
    EXPECT_FALSE(player.Sees("沙棘果"));

    TapSeeingTheTouch(player, "UIWareHouse/BtnSwitch");
    player.Wait(0.5);
    EXPECT_FALSE(UITools::GetWindow<UIWareHouse>());
    EXPECT_TRUE(player.CanTap("UIHome/BtnQuickBegin"));

    // It opens on everything again.
    TapSeeingTheTouch(player, "UIHome/BtnWareHouse");
    player.WaitFor("UIWareHouse/Cell 1");
    // The fruit tab was chosen during the last visit; the window must not keep that choice.
    EXPECT_TRUE(player.IsShown("UIWareHouse/BtnAllOn"));
    EXPECT_FALSE(player.IsShown("UIWareHouse/BtnFruitOn"));
    EXPECT_TRUE(player.Sees("小海螺"));
}

TEST(WarehouseWindow, ASquatScreenShowsFourSlotsToARowAllOnScreen) {
    Player player({.size = {768, 1024}, .prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    Store({{kConch, 12}, {kScallop, 5}, {kBuckthorn, 6}, {kMushroom, 3}, {kMelon, 2}});
    player.Tap("UIHome/BtnWareHouse");
    player.WaitFor("UIWareHouse/Cell 1");
    EXPECT_EQ(UITools::GetWindow<UIWareHouse>()->SlotsPerRow(), 4);
    for (const char* name : {"小海螺", "彩霞扇贝", "沙棘果", "沙丘菇", "沙地西瓜"})
        EXPECT_TRUE(player.Sees(name)) << name;
    // Items count from 1 within a cell. A cell has more slots than this width allows, so the fifth
    // must be hidden.
    EXPECT_TRUE(player.IsShown("UIWareHouse/Cell 0/Item4"));
    EXPECT_FALSE(player.IsShown("UIWareHouse/Cell 0/Item5"));
}

}  // namespace
}  // namespace tide
