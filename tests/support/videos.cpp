#include "support/videos.h"

#include "support/framework.h"
#include "support/player.h"

namespace tide {
namespace {

/// The stand-in loads the next video in the frame after it was asked to.
constexpr int kReloadFrames = 2;

void AwaitEnd(Player& player) {
    player.WaitUntil([] { return !IsVideoPlaying(); }, "the video to end");
    player.Step(kReloadFrames);
}

}  // namespace

void WatchVideo(Player& player) {
    player.WaitUntil(IsVideoPlaying, "a video", 2);
    AwaitEnd(player);
}

void SkipVideo(Player& player) {
    player.WaitUntil(IsVideoPlaying, "a video", 2);
    player.Tap("SkipVideo");
    AwaitEnd(player);
}

void WatchVideo() {
    StepUntil(IsVideoPlaying);
    StepUntil([] { return !IsVideoPlaying(); });
    StepFrames(kReloadFrames);
}

bool IsVideoPlaying() {
    return Target("StandInVideo").IsShown();
}

}  // namespace tide
