/*
 * Plays story lines through two windows, a conversation that goes on by taps and a review that
 * lists the story in a scroller. Both tests fill the chat table through Prepare before they open a
 * window.
 */
#include "engine/canvas/image.h"
#include "support/tables.h"
#include "ui/shell_test.h"
#include "ui/story/ui_conversation.h"
#include "ui/story/ui_story_review.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

class StoryTest : public ShellTest {
protected:
    /// Story 7 has so many lines, "话0" and on, of which the player says the even ones.
    void Prepare(int lines) {
        // The first row belongs to story 8 and must not turn up in story 7. For i = 1 the loop
        // adds "2,7,2,1,话1": ids count from 1, texts from 0, and RoleType alternates between 1 and
        // 2.
        std::string rows = "Id,Param,RoleType,IfShake,ChatContent\n99,8,1,0,别的故事\n";
        for (int i = 0; i < lines; ++i) rows += Format("{0},7,{1},1,话{2}\n", i + 1, 1 + i % 2, i);
        StartShell(player, [&] { SetRows<CfgChatlist>(rows); });
    }
    bool IsDimmed(const char* image) const { return player.Find(image)->Get<Image>()->GetColor().r < 0.5f; }
};

TEST_F(StoryTest, AConversationGoesOnOneLineForEachTapAndStaysOnTheLast) {
    Prepare(3);
    UITools::OpenWindow<UIConversation>(7);
    player.WaitFor("player");
    player.Tap("BackGround");
    player.WaitFor("continueText");
    EXPECT_EQ(player.TextOf("player"), "话0");
    EXPECT_FALSE(player.IsShown("assigner"));

    player.Tap("BackGround");
    player.WaitFor("continueText");
    EXPECT_EQ(player.TextOf("assigner"), "话1");
    EXPECT_TRUE(IsDimmed("player"));

    player.Tap("BackGround");
    float largest = 0;
    // The speaker's image grows for a moment and is back at 1 afterwards, so the peak has to be
    // caught frame by frame.
    player.WaitUntil([&] {
        largest = std::max(largest, player.Find("player")->LocalScale().x);
        return player.IsShown("continueText");
    });
    EXPECT_GT(largest, 1.15f);
    player.Tap("BackGround");
    player.Wait(1);
    EXPECT_EQ(player.TextOf("player"), "话2");
    EXPECT_FLOAT_EQ(player.Find("player")->LocalScale().x, 1);
    EXPECT_FALSE(IsDimmed("player"));
    EXPECT_TRUE(IsDimmed("assigner") && IsDimmed("assignerRole"));
}

TEST_F(StoryTest, TheReviewScrollsThroughItsStoryAndClosesBothWays) {
    Prepare(12);
    for (const Target& exit : {Target("btnClose"), Target(Vec2(20, 20))}) {
        UITools::OpenWindow<UIStoryReview>(7);
        player.Wait(1);
        EXPECT_EQ(player.TextOf("Cell 0/Player"), "话0");
        EXPECT_FALSE(player.Sees("别的故事"));
        // The last of the 12 lines is in Cell 11; its number is odd, so the assigner says it.
        for (int drag = 0; drag < 4; ++drag) player.DragBy("Scroller", {0, 600});
        player.Wait(1);
        EXPECT_EQ(player.TextOf("Cell 11/Assigner"), "话11");
        EXPECT_FALSE(player.IsShown("Cell 11/Player"));
        player.Tap(exit);
        EXPECT_FALSE(UITools::GetWindow<UIStoryReview>());
    }
}

}  // namespace
}  // namespace tide
