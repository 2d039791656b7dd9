#pragma once

/// Rewarded videos, as the stand-in plays them. Call one of these after the tap that asks for the video; when it
/// returns, the game has been told the result and the next video is ready. Each throws when no video appears.
///
///     player.Tap("UISignReward/Double");
///     WatchVideo(player);
namespace tide {

class Player;

void WatchVideo(Player& player);
/// Taps the skip button, which forfeits the reward and brings up the ad-failure note.
void SkipVideo(Player& player);
/// For tests of rules, which have no player.
void WatchVideo();

bool IsVideoPlaying();

}  // namespace tide
