/*
 * Checks the short-lived notes that UITools puts on the screen: how many fit at once, how they are
 * placed and scaled, when they leave, and that taps pass through them. The notes are read as
 * children of named container nodes after set amounts of play time, so the waits are tied to the
 * length of the animations and must change with them.
 */
#include "data/config/object_tables.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "support/sight.h"
#include "ui/tips_fixture.h"

namespace tide {
namespace {

using Toasts = TipsTest;

TEST_F(Toasts, FiveRiseAtOnceAndASixthIsDropped) {
    for (int i = 1; i <= 6; ++i) UITools::ShowTips("UIFishMarket_BtnRestAuto", i, 9);
    // At 1.9 seconds the notes have finished rising and are still there; 0.2 seconds later they
    // are gone. The counter in the text shows that the sixth was dropped rather than the oldest
    // pushed out.
    player.Wait(1.9);
    const Ref<Node> toasts = Element("UITips");
    ASSERT_EQ(toasts->ChildCount(), 5);
    for (const Ref<Node>& toast : toasts->Children()) EXPECT_EQ(toast->LocalPosition(), Vec3(0, 200, 0));
    EXPECT_TRUE(player.Sees("今日剩余：5/9"));
    EXPECT_FALSE(player.Sees("今日剩余：6/9"));

    player.Wait(0.2);
    EXPECT_EQ(toasts->ChildCount(), 0);
    // A key without a row is shown as it stands, with its placeholder unfilled.
    UITools::ShowTips("没有这一行{0}", 1);
    EXPECT_TRUE(player.Sees("没有这一行{0}"));
}

TEST_F(Toasts, TheBackgroundFitsTheTextAndStaysOnTheScreen) {
    UITools::ShowTips("好");
    UITools::ShowTips("这是一句很长很长的话，长得连一整个屏幕的宽度都装不下它了");
    player.Step();
    // A short text leaves the background at 660, while the long one widens it to the text's width
    // plus 200.
    EXPECT_EQ(FindIn<Rect>(*Element("UITips")->Child(0), "Bg")->Width(), 660);
    const Ref<Node> longOne = Element("UITips")->Child(1);
    const Ref<Rect> background = FindIn<Rect>(*longOne, "Bg");
    EXPECT_FLOAT_EQ(background->Width(), FindIn<Text>(*longOne, "TextTips")->PreferredWidth() + 200);
    EXPECT_GE(ScreenBox(*background).min.x, 0);
}

TEST_F(Toasts, NotesAndEffectsLetTapsThrough) {
    UITools::ShowDialog("要走吗？", Note("ok"));
    player.Wait(0.5);
    const Vec3 button = Element("BtnDlgOK")->Position();
    const Vec2 point = ScreenPosition(*Element("BtnDlgOK")) + Vec2(0, 10);
    UITools::ShowTips("好");
    UITools::ShowPickUpTips("好");
    UITools::ShowFindTips("好");
    UITools::ShowPickUpItemTips(kConch, 1);
    UITools::ShowGetAwardAnim(kConch, 1, button);
    UITools::ShowCoinAnim(button, button, 25);
    // Moves the notes onto the button, so that any one of them that took taps would keep this one
    // from the dialog.
    for (const char* name : {"UITips", "UIPickUpTips", "UIFindTips", "UIPickItemTips", "UIGetAwardItem"})
        Element(name)->SetPosition(button);
    player.Tap(point);
    EXPECT_EQ(ran, Texts{"ok"});
}

TEST_F(Toasts, AnEarlierPickUpLinesTimerHidesALaterLine) {
    UITools::ShowPickUpTips("头一句");
    player.Wait(0.7);
    UITools::ShowPickUpTips("后一句");
    // The second line is 0.2 seconds old here and 0.4 at the next check, where the timer started
    // by the first line, 1.1 seconds ago, has already hidden it.
    player.Wait(0.2);
    EXPECT_EQ(player.TextOf("UIPickUpTips"), "后一句");
    player.Wait(0.2);
    EXPECT_FALSE(player.IsShown("UIPickUpTips"));
}

TEST_F(Toasts, PickedUpItemsRiseSideBySideEachWithItsIconFromTheStart) {
    const int objects[] = {kConch, 1008024};
    for (const int object : objects) UITools::ShowPickUpItemTips(object, 3);
    const Ref<Node> notes = Element("UIPickItemTips");
    // No frame has run since the notes were made, so the icons must be set within the call itself.
    for (int i = 0; i < 2; ++i) {
        const CfgObjectTable& row = CfgObject::Get(objects[i]);
        const Asset<Sprite> icon = FindIn<Image>(*notes->Child(i), "PickItemIcon")->GetSprite();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->Name(), row.Icon);
        EXPECT_TRUE(player.Sees(row.Name + "X3"));
    }
    player.Wait(0.74);
    EXPECT_NEAR(notes->Child(0)->LocalPosition().y, 880, 20);
    EXPECT_NEAR(notes->Child(0)->LocalScale().x, 0.4, 0.02);
    player.Wait(0.15);
    EXPECT_EQ(notes->ChildCount(), 0);
}

TEST_F(Toasts, FoundNotesStackAndTheColumnStartsOverWhenTheyHaveLeft) {
    const Ref<Node> column = Element("UIFindTips");
    const auto place = [&](int index) { return column->Child(index)->GetRect().AnchoredPosition(); };
    UITools::ShowFindTips("小海螺");
    const Vec2 first = place(0);
    // Belongs to the first note, so it may be read only while that note lives; the last use comes
    // before the wait that removes it.
    const Rect& note = column->Child(0)->GetRect();
    player.Wait(0.5);
    UITools::ShowFindTips("海星");
    player.Wait(0.5);
    // The first note has slid left by its own width, and the second lies below it with a gap of
    // 20.
    EXPECT_EQ(place(0), first - Vec2(note.Width(), 0));
    EXPECT_EQ(place(1), place(0) - Vec2(0, note.Height() + 20));
    EXPECT_EQ(ShownTexts(*column), (Texts{"发现了小海螺", "发现了海星"}));

    player.Wait(2.2);
    EXPECT_EQ(column->ChildCount(), 0);
    UITools::ShowFindTips("海带");
    EXPECT_EQ(place(0), first);
}

}  // namespace
}  // namespace tide
