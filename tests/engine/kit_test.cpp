/*
 * Plays through a sheet and a popup with taps, typing and keys, as a user would. The fixture puts
 * both under one canvas, and tests address widgets by node name, then read back text, signals or
 * screen boxes. The text field belongs to the sheet, so it goes when the sheet is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_space.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "engine/text/text_field.h"
#include "support/player.h"

namespace tide {
namespace {

class KitTest : public testing::Test {
protected:
    Ref<Node> Open(const char* location) {
        Ref<Node> node = LoadAsset<Template>(location)->Instantiate(canvas);
        player.Wait(0.5);
        return node;
    }

    // The order of these members matters: Open uses player and canvas, and field is looked up in
    // the finished sheet.
    Player player{{.scene = ""}};
    Ref<Node> canvas = Template::Parse("<Canvas><With.CanvasScaler/><With.CanvasRayCaster/></Canvas>")->Instantiate();
    Ref<Node> sheet = Open("Samples/KitSheet");
    Ref<TextField> field = sheet->GetInTree<TextField>();
};

TEST_F(KitTest, APopupBlocksWhatIsBehindItUntilClosed) {
    ASSERT_TRUE(player.CanTap("KitSheet/Close"));
    Open("Samples/KitPopup");
    EXPECT_FALSE(player.CanTap("KitSheet/Close"));
    player.Tap("KitPopup/Close");
    EXPECT_TRUE(player.CanTap("KitSheet/Close"));
}

TEST_F(KitTest, AFieldTakesTextBetweenATapOnItAndATapElsewhere) {
    std::vector<std::string> signals;
    field->changed.Add([&](const std::string& text) { signals.push_back("changed " + text); });
    field->ended.Add([&](const std::string& text) { signals.push_back("ended " + text); });

    player.Type("Code", "<b>潮汐");
    EXPECT_EQ(player.TextOf("Code"), "<b>潮汐");
    player.PressKey(Key::Backspace);
    player.Tap("Claim");
    player.PressKey(Key::Backspace);
    // One Type call gives one signal. The second Backspace comes after the tap on Claim has ended
    // the input, so it gives none.
    EXPECT_EQ(signals, (std::vector<std::string>{"changed <b>潮汐", "changed <b>潮", "ended <b>潮"}));

    field->SetText("");
    EXPECT_EQ(player.TextOf("Code"), "请输入兑换码");
}

TEST_F(KitTest, TheCaretStaysInsideAFieldWithALongText) {
    player.Type("Code", std::string(60, 'W'));
    const Box2 box = ScreenBox(field->GetRect());
    // Held by reference, so the caret's box can be measured afresh after Home has moved it.
    const Rect& caret = sheet->FindDescendant("FieldCaret")->GetRect();
    EXPECT_TRUE(box.Contains(ScreenBox(caret).Center()));
    EXPECT_GT(ScreenBox(caret).min.x, box.Center().x);
    player.PressKey(Key::Home);
    EXPECT_TRUE(box.Contains(ScreenBox(caret).Center()));
    EXPECT_LT(ScreenBox(caret).min.x, box.Center().x);
}

TEST_F(KitTest, AListenerMayCloseTheWindowOfItsField) {
    // The callback destroys the very field that is calling it; the Ref to that field then reads as
    // false.
    field->changed.Add([this](const std::string&) { sheet->Destroy(); });
    player.Type("Code", "1");
    EXPECT_FALSE(field);
}

}  // namespace
}  // namespace tide
