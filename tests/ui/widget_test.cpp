/*
 * Tests the reusable widgets one at a time, each built from a small piece of XML and driven by a
 * simulated player. Show puts the XML on the desktop, keeps its root in tree and returns the
 * wanted component; SpriteOf and most lookups then search that tree, so Show has to come first.
 * Callbacks add single letters to notes, which lets one comparison check what ran, how often and
 * in what order.
 */
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/find.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "platform/format.h"
#include "ui/screen/ui_rect_extension.h"
#include "ui/shell_test.h"
#include "ui/touch/click_catchers.h"
#include "ui/touch/ui_custom_button.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/toggle_sprite_swap.h"
#include "ui/widgets/ui_draggable_scroll_view_item.h"
#include "ui/widgets/ui_get_rewards.h"
#include "ui/widgets/ui_item_icon.h"
#include "ui/widgets/ui_page_view.h"
#include "ui/widgets/ui_reward_show_cell.h"
#include "ui/widgets/ui_type_writer_effect.h"

namespace tide {
namespace {

using testing::ElementsAre;

constexpr int kGoods = 1008014;
constexpr int kCoins = 1001;

/// Writes down the drags that it gets as "<-->".
class DragNotes final : public Component, public IDraggableScrollViewItemEventReceiver {
public:
    void OnBeginDrag(const PointerEvent&) override { notes += "<"; }
    void OnDrag(const PointerEvent&) override { notes += "-"; }
    void OnEndDrag(const PointerEvent&) override { notes += ">"; }

    std::string notes;
};
TIDE_COMPONENT(DragNotes);

class WidgetTest : public ShellTest {
protected:
    WidgetTest() { StartShell(player); }

    template <class T>
    Ref<T> Show(std::string_view xml) {
        // The component may sit on the root or further down, so tests can wrap a widget in the
        // parents it needs.
        tree = ShowOnDesktop(player, xml);
        return tree->GetInTree<T>();
    }
    // An empty name means that no sprite is set yet, which the late sprite test relies on. The
    // name is copied, so it does not depend on the sprite handle that ends here.
    std::string SpriteOf(std::string_view image) const {
        const Asset<Sprite> sprite = FindIn<Image>(*tree, image)->GetSprite();
        return sprite ? std::string(sprite->Name()) : "";
    }
    // The callback writes to this fixture's notes. Distinct letters tell apart the callbacks given
    // to one widget.
    Callback<> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<Node> tree;
    std::string notes;
};

TEST_F(WidgetTest, AnItemIconShowsItsLatestItemAndACostAgainstTheStock) {
    const auto icon = Show<UIItemIcon>(R"(
        <UIItemIcon imgIcon="Icon" txtNum="Num" imgQuality="Frame" txtName="Name">
          <Image name="Frame"><With.UISprite/></Image> <Image name="Icon"/> <Text name="Num"/> <Text name="Name"/>
        </UIItemIcon>)");
    // Puts 3 in stock, so a cost of 5 cannot be met and one of 3 just can.
    GetData<DataFishMarket>()->ReqStoreObjects(kGoods, 3, "test");
    icon->SetData(kCoins, 40, ItemType::Res);
    EXPECT_EQ(player.TextOf("Num"), "40");
    // Follows the first item with no frame between, so nothing of the coins may turn up later and
    // cover the goods' icon, name or number.
    icon->SetData(kGoods, 5, ItemType::Object, true);
    player.Wait(0.5);
    EXPECT_EQ(SpriteOf("Icon"), CfgObject::Get(kGoods).Icon);
    EXPECT_EQ(SpriteOf("Frame"), "item_ordinary02_Image");
    EXPECT_EQ(player.TextOf("Name"), std::string(CfgObject::Get(kGoods).Name));
    EXPECT_EQ(player.TextOf("Num"), "3/5");
    // The colour is tested by its green part: low while 3 of 5 is too little, high once the cost
    // drops to 3 and the stock is exactly enough.
    EXPECT_LT(FindIn<Text>(*tree, "Num")->GetColor().g, 0.5f);
    icon->SetItemNum(3, true);
    EXPECT_GT(FindIn<Text>(*tree, "Num")->GetColor().g, 0.5f);
}

TEST_F(WidgetTest, ARewardPanelRunsOnlyItsLatestActionAndHides) {
    const auto panel = Show<UIGetRewards>(R"(
        <UIGetRewards getRewardsAdButton="Ad" getRewardsButton="Get" rewardsImage="Icon" rewardsNum="Num">
          <Image name="Icon"/> <Text name="Num"/>
          <Image name="Ad" pos="-200 0"><With.Button/></Image> <Image name="Get" pos="200 0"><With.Button/></Image>
        </UIGetRewards>)");
    panel->Init({ItemType::Res, kCoins, 1}, Note('x'), Note('y'));
    // Replaces the amount and both actions of the first Init. If the old actions were kept beside
    // the new ones, 'x' would appear in notes next to 'a'.
    panel->Init({ItemType::Res, kCoins, 30}, Note('a'), Note('g'));
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("Num"), "+30");
    EXPECT_EQ(SpriteOf("Icon"), CfgItem::Get(kCoins).Icon);
    player.Tap("Ad");
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(tree->IsActive());
}

TEST_F(WidgetTest, ARewardCellHasItsIconAtOnce) {
    Show<UIRewardShowCell>(R"(
        <UIRewardShowCell icon="Icon" num="Num" nameText="Name">
          <Image name="Icon"/> <Text name="Num"/> <Text name="Name"/>
        </UIRewardShowCell>)")
        ->InitCell({kGoods, 4}, "海货");
    // Checked without a wait, so the cell has to set its icon during InitCell and may not leave it
    // for a later frame.
    EXPECT_EQ(SpriteOf("Icon"), CfgObject::Get(kGoods).Icon);
    EXPECT_EQ(player.TextOf("Num"), "4");
}

TEST_F(WidgetTest, ALateSpriteFitsItsBoxEvenlyOnceItArrivesAndOnlyTheLatestShows) {
    const auto image = Show<Image>(R"(<Node><Image name="Icon" size="10 10"/></Node>)");
    const std::string icon = CfgObject::Get(kGoods).Icon;
    // Both calls ask for the same sprite but for different boxes, so the final scale tells which
    // request won: it must come from the box of 1000 by 30.
    ShowLateSpriteFitted(*image, kObjectIcons, icon, 40, 1000, 20);
    ShowLateSpriteFitted(*image, kObjectIcons, icon, 1000, 30, 20);
    EXPECT_EQ(SpriteOf("Icon"), "");
    player.Wait(0.5);
    ASSERT_EQ(SpriteOf("Icon"), icon);
    const Vec2 native = image->GetNode().Get<Rect>()->Size();
    EXPECT_EQ(native, image->GetSprite()->Size());
    // The rect takes the sprite's own size and the fitting is done by scale, using the tighter
    // side for both axes. A sprite of 100 by 60, for example, would get min(10, 0.5) = 0.5.
    EXPECT_FLOAT_EQ(image->GetNode().LocalScale().x, std::min(1000 / native.x, 30 / native.y));
    EXPECT_FLOAT_EQ(image->GetNode().LocalScale().y, image->GetNode().LocalScale().x);

    // The last argument is an upper limit on the scale. With a box this large it is the limit of
    // 0.5 that decides, not the box.
    ShowLateSpriteFitted(*image, kObjectIcons, icon, 1000, 1000, 0.5f);
    player.Wait(0.5);
    EXPECT_FLOAT_EQ(image->GetNode().LocalScale().x, 0.5f);
}

TEST_F(WidgetTest, ALongEnoughDragTurnsThePage) {
    const auto pages = Show<UIPageView>(R"(
        <Graphic size="1000 600">
          <With.ScrollView content="Content" horizontal="true" vertical="false"/> <With.UIPageView/>
          <RowLayout name="Content" anchor="left" size="0 600"><With.SizeFitter width="true"/>
            <Image name="Page0"/> <Image name="Page1"/> <Image name="Page2"/>
          </RowLayout>
        </Graphic>)");
    // Each drag starts from the page where the one before ended. Dragging right on page 0 changes
    // nothing, 200 to the left is too short, 400 turns one page, and on page 2 a further drag left
    // stays there.
    const std::pair<float, int> drags[] = {{400, 0}, {-200, 0}, {-400, 1}, {-400, 2}, {-400, 2}, {400, 1}};
    for (const auto& [distance, page] : drags) {
        player.DragBy(kMiddle, {distance, 0});
        // Lets the page come to rest, since the next line checks that its centre is within 1 of
        // the middle of the screen.
        player.Wait(2);
        EXPECT_EQ(pages->Page(), page);
        EXPECT_NEAR(ScreenPosition(*FindIn(*tree, Format("Page{0}", page))).x, kMiddle.x, 1);
    }
    // An index past the end is held to the last page, and Page tells it at once.
    pages->MoveToIndex(9);
    EXPECT_EQ(pages->Page(), 2);
}

TEST_F(WidgetTest, OnlyADownwardDragTakesAnItemOutOfItsList) {
    const auto item = Show<UIDraggableScrollViewItem>(R"(
        <Graphic size="1000 400"><With.ScrollView content="Content" horizontal="true" vertical="false"/>
          <Node name="Content" anchor="left" size="3000 400">
            <Image name="Card" anchor="fill"><With.UIDraggableScrollViewItem/><With.DragNotes/></Image>
          </Node>
        </Graphic>)");
    std::string& drags = tree->GetInTree<DragNotes>()->notes;
    const Ref<ScrollView> list = tree->Get<ScrollView>();
    // The angle is measured from straight down towards the left: 0 gives (0, -300), 30 about
    // (-150, -260) and 180 points straight up.
    const auto dragAt = [&](float degrees) {
        player.DragBy(kMiddle, -300.0f * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))));
    };
    dragAt(30);
    // Empties the notes while reading them, so the next drag is judged alone. At 30 degrees the
    // item gets the drag and the list stays put; at 40 it is the other way round, and the list
    // moves by most of the 193 sideways.
    EXPECT_THAT(std::exchange(drags, {}), testing::MatchesRegex("<-+>"));
    EXPECT_NEAR(list->Offset(kAxisX), 0, 1);
    dragAt(40);
    EXPECT_EQ(drags, "");
    EXPECT_GT(list->Offset(kAxisX), 150);

    // Leaves the list gliding, so that the press has something to stop. The card covers the list's
    // content, and the press must still reach the list.
    player.Flick(kMiddle, {-300, 0});
    player.Press(kMiddle);
    EXPECT_EQ(list->Velocity(), Vec2(0));
    player.Release();

    // As a guide step feeds it: with nothing but positions.
    item->OnBeginDrag({.position = kMiddle});
    item->OnDrag({.position = kMiddle + Vec2(0, -25)});
    EXPECT_TRUE(item->IsDragingItem());
    item->OnEndDrag({});

    // Drops whatever the direct calls above have noted, so that the pattern below describes the
    // last drag only.
    drags.clear();
    // Once the item is out of the list, direction no longer matters: even a drag straight up goes
    // to it.
    item->OnMoveOutScrollView();
    dragAt(180);
    EXPECT_THAT(drags, testing::MatchesRegex("<-+>"));
}

TEST_F(WidgetTest, ASwitchReportsTapsOnly) {
    const auto toggle = Show<ToggleSpriteSwap>(R"(
        <Image><With.Button/><With.ToggleSpriteSwap onTrans="On" offTrans="Off"/>
          <Image name="On"/> <Image name="Off"/>
        </Image>)");
    toggle->onValueChanged.Add([this](bool on) { notes += on ? '1' : '0'; });
    // The switch starts on, so the tap turns it off and reports '0'. The later SetOn changes the
    // picture without a report, or notes would read "01".
    player.Tap("On");
    EXPECT_TRUE(player.IsShown("Off") && !player.IsShown("On"));
    toggle->SetOn(true);
    EXPECT_TRUE(player.IsShown("On"));
    EXPECT_EQ(notes, "0");
}

TEST_F(WidgetTest, TheTypewriterAddsOneCharacterAtATime) {
    const auto text = Show<Text>(R"(<Text><With.UITypeWriterEffect enableEff="true" speed="100"/></Text>)");
    UITypeWriterEffect::StartText(*text, "赶海去咯");
    std::vector<std::string> frames;
    // Six frames cover the empty start, the four characters and one frame more, which shows that
    // the text stays as it is when finished. Steps are whole characters, although each takes
    // several bytes in UTF-8.
    for (int frame = 0; frame < 6; ++frame) {
        player.Step();
        frames.push_back(text->GetText());
    }
    EXPECT_THAT(frames, ElementsAre("", "赶", "赶海", "赶海去", "赶海去咯", "赶海去咯"));
    UITypeWriterEffect::StartText(*text, "收摊");
    // Hiding the text in the middle of typing must complete it at once, with no frame in between.
    tree->SetActive(false);
    EXPECT_EQ(text->GetText(), "收摊");
}

TEST_F(WidgetTest, ACustomButtonCoolsDownAndTellsLongPresses) {
    const auto button = Show<UICustomButton>(R"(<Image name="Key"><With.UICustomButton imageProgress="."/></Image>)");
    const Ref<Image> progress = tree->Get<Image>();
    button->clicked.Add(Note('c'));
    button->onLongPressStart.Add(Note('['));
    button->onLongPressEnd.Add(Note(']'));
    player.Tap("Key");
    player.Wait(0.5);
    // Half the bar after half a second means a cooldown of about one second. The second tap falls
    // inside it and is ignored, so notes holds a single 'c'.
    EXPECT_NEAR(progress->Fill(), 0.5f, 0.05f);
    player.Tap("Key");
    player.Wait(0.5);
    EXPECT_EQ(notes, "c");

    player.Press("Key");
    // Long enough to count as a long press, which enlarges the button to 1.2. The release then
    // ends the long press without also counting as a click.
    player.Wait(0.6);
    EXPECT_FLOAT_EQ(tree->LocalScale().x, 1.2f);
    player.Release();
    EXPECT_EQ(notes, "c[]");

    // Accepted right after the long press, so that press started no cooldown. Hiding the button
    // then ends the new cooldown early: it is usable again and its bar is full.
    player.Tap("Key");
    tree->SetActive(false);
    EXPECT_EQ(notes, "c[]c");
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(progress->Fill(), 1);
    player.Wait(0.2);
    EXPECT_EQ(tree->LocalScale(), Vec3(1));
}

TEST_F(WidgetTest, APressScaleReturnsToTheAuthoredScale) {
    Show<Image>(R"(<Image scale="2"><With.Button/><With.UIButtonScale/></Image>)");
    player.Press(tree);
    player.Wait(0.2);
    // The pressed scale is 0.85 itself, not 0.85 times the authored 2. The release has to go back
    // to 2 and not to 1.
    EXPECT_FLOAT_EQ(tree->LocalScale().x, 0.85f);
    player.Release();
    player.Wait(0.2);
    EXPECT_FLOAT_EQ(tree->LocalScale().x, 2);
}

TEST_F(WidgetTest, APassedClickReachesOnlyTheFirstThingBeneath) {
    Show<UIPassClicker>(R"(
        <Node>
          <UIEmptyClicker name="Lowest"/> <UIEmptyImage name="Middle"/> <Graphic><With.UIPassClicker/></Graphic>
        </Node>)");
    FindIn<UIEmptyClicker>(*tree, "Lowest")->OnClickEvent.Add(Note('l'));
    FindIn<UIEmptyImage>(*tree, "Middle")->OnClickEvent.Add(Note('m'));
    // The pass clicker lies on top, being last in the tree. The first tap goes through to Middle
    // and stops there; Lowest gets a tap only once Middle is hidden.
    player.Tap(kMiddle);
    FindIn(*tree, "Middle")->SetActive(false);
    player.Tap(kMiddle);
    EXPECT_EQ(notes, "ml");
}

TEST_F(WidgetTest, EffectsSortAgainstTheCanvasRoundThem) {
    const auto particles = Show<Particles>(R"(
        <Canvas ownSorting="true" order="1100">
          <Particles sprites="sparkle"><With.UIParticleSorting order="5"/></Particles>
          <Image name="Shadow"><With.UIParticleSorting order="-1"/></Image>
        </Canvas>)");
    player.Step();
    // The order given in the XML is added to that of the surrounding canvas: 1100 + 5 = 1105 for
    // the particles, and 1100 - 1 = 1099 for the image, which is sorted by a canvas of its own.
    EXPECT_EQ(particles->GetPaintOrder().order, 1105);
    EXPECT_EQ(FindIn<Canvas>(*tree, "Shadow")->SortingOrder(), 1099);
}

TEST_F(WidgetTest, AdaptersFitATallScreenWithANotch) {
    Display::SetSize({1080, 2400});
    Display::SetNotches(80, 0);
    player.Step();
    Show<Image>(R"(
        <Node anchor="fill">
          <Image name="Cover" anchor="fill"><With.UIFullScreenAdpter/></Image>
          <Image name="Bar" anchor="top"><With.SafeAreaAdapter/></Image>
          <Image name="Sheet" anchor="fill"><With.SafeAreaAdapter/></Image>
        </Node>)");
    // The cover becomes as wide as the screen is tall, 2400, although the screen is only 1080
    // across.
    EXPECT_NEAR(FindIn(*tree, "Cover")->GetRect().Width(), 2400, 1);
    // Of a notch of 80 the adapter keeps clear 64, four fifths, so the bar moves down by that much
    // and the sheet below ends at 2336.
    EXPECT_FLOAT_EQ(FindIn(*tree, "Bar")->GetRect().AnchoredPosition().y, -64);
    Rect& sheet = FindIn(*tree, "Sheet")->GetRect();
    for (const Vec2& pivot : {Vec2(0.5f), Vec2(0, 1)}) {
        // Moving the pivot must leave the edges where they were. The second pivot is set on top of
        // the first, so a shift from either would show.
        UIRectExtension::SetPivot(sheet, pivot);
        EXPECT_NEAR(ScreenBox(sheet).min.y, 0, 0.5f);
        EXPECT_NEAR(ScreenBox(sheet).max.y, 2400 - 64, 0.5f);
    }
}

}  // namespace
}  // namespace tide
