/*
 * Checks that a content dialog opened by a guide's click action ignores taps on its buttons until
 * the guide has reached its step on the yes button. One game serves all three buttons, with a
 * guide of two steps put in place of the baked rows.
 */
#include <gtest/gtest.h>

#include "data/config/guide_tables.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

TEST(DigGuideDialog, ATapBeforeTheGuidePointsAtYesDoesNotAnswerIt) {
    constexpr NewbieGuideType kDig = NewbieGuideType::DigGame;
    Player player({.prepareSave = SaveAtLevel(1002)});
    StartGame(player);
    // At this level the home leads into the chapter list; the rows below must not be replaced under a running guide.
    const auto guides = NewbieGuideManager::Instance();
    player.WaitUntil([&] { return guides->IsDoingGuide(); }, "the home's guide");
    guides->StopNowNewbieGuide();
    SetRows<CfgTutorials>(Format("Id,GroupId,GuidanceType,TriggerType\n1,{0},1,4\n2,{0},1,0", static_cast<int>(kDig)));
    guides->InitNewbieGuideTable();

    for (const char* button : {"ContentNo", "ContentYes", "CloseContentDialog"}) {
        SCOPED_TRACE(button);
        // Answers are appended, so a dialog that answered twice would show up as "yesyes".
        std::string answers;
        const auto ask = [&] {
            UITools::ShowContentDialog(
                "", "", [&] { answers += "yes"; }, [&] { answers += "no"; });
        };
        // Puts the guide's stored value back to 0, so that each round starts alike whatever the
        // one before has saved.
        Preferences::SetInt(NameOf(kDig), 0);
        guides->Start2DNewbieGuide(kDig, {.clickAction = ask});
        player.WaitFor("UIContentDialog");
        player.Tap(button);
        EXPECT_TRUE(player.IsShown("UIContentDialog"));
        EXPECT_EQ(answers, "");

        EXPECT_EQ(FollowGuideStep(player), 2);
        EXPECT_EQ(answers, "yes");
        EXPECT_FALSE(player.IsShown("UIContentDialog"));
    }
}

}  // namespace
}  // namespace tide
