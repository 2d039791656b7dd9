/*
 * Pictures the conversation and the story review of story 1 in the shell, over a drawn sky and
 * island.
 */
#include "gallery/shot.h"
#include "support/shell.h"
#include "ui/story/ui_conversation.h"
#include "ui/story/ui_story_review.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kStory = 1;

void StartOnTheBeach(Player& player) {
    StartShell(player);
    ShowOnDesktop(player, R"(<Image anchor="fill" sprite="sky"><Image sprite="island" size="960 760"/></Image>)");
}

void ShowConversation(Player& player) {
    StartOnTheBeach(player);
    UITools::OpenWindow<UIConversation>(kStory);
    // Waiting for continueText before each tap lets the current line finish. Two taps move on two
    // lines, and the last wait leaves the line after them complete.
    for (int line = 0; line < 2; ++line) {
        player.WaitFor("continueText");
        player.Tap("BackGround");
    }
    player.WaitFor("continueText");
}

void ShowStoryReview(Player& player) {
    StartOnTheBeach(player);
    UITools::OpenWindow<UIStoryReview>(kStory);
    player.Wait(1);
}

}  // namespace

GALLERY_SHOT("conversation", ShowConversation, {.scene = ""});
GALLERY_SHOT("story_review", ShowStoryReview, {.scene = ""});

}  // namespace tide
