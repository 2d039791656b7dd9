/*
 * Picks the second film in the choice window and checks that it plays alone, with its own words,
 * and that closing the film leads back to the choice, which can then be closed too.
 */
#include <gmock/gmock.h>

#include "engine/motion/video_player.h"
#include "engine/scene/node.h"
#include "support/game.h"
#include "support/player.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

TEST(VideoWindows, TheChosenFilmAloneIsPlayedOverTheChoice) {
    Player player({.prepareSave = SaveAtLevel(2003)});
    AwaitHome(player);
    UITools::OpenWindow("UIVideoSelect");
    player.WaitFor("UIVideoSelect/VideoTwo");
    player.Tap("UIVideoSelect/VideoTwo");
    player.WaitFor("UIVideoPlayer");
    player.Wait(1);
    // Both players exist in the window whichever film is chosen, so each is asked whether it is
    // playing.
    const Ref<VideoPlayer> one = player.Find("UIVideoPlayer")->FindDescendant("videoPlayerOne")->Get<VideoPlayer>();
    const Ref<VideoPlayer> two = player.Find("UIVideoPlayer")->FindDescendant("videoPlayerTwo")->Get<VideoPlayer>();
    EXPECT_TRUE(two->IsPlaying());
    EXPECT_FALSE(one->IsPlaying());
    EXPECT_TRUE(player.Sees("太阳升起，集市开张，金币滚滚来"));
    EXPECT_FALSE(player.Sees("退潮了，沙滩上的宝贝露出来啦"));
    player.Tap("UIVideoPlayer/btnClose");
    EXPECT_TRUE(player.IsShown("UIVideoSelect")) << "the choice stays below the film";
    player.Tap("UIVideoSelect/btnClose");
    EXPECT_FALSE(player.IsShown("UIVideoSelect"));
}

}  // namespace
}  // namespace tide
