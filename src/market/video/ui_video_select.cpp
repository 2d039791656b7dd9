/*
 * Opens a player window with the chosen film's number as its user data; the player reads that
 * number once, on creation, and starts the matching film.
 */
#include "market/video/ui_video_select.h"

#include "engine/motion/video_player.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIVideoSelect);
TIDE_WINDOW(UIVideoPlayer);

void UIVideoSelect::OnCreate() {
    OnClick("VideoOne", &UIVideoSelect::OnVideoOneClick);
    OnClick("VideoTwo", &UIVideoSelect::OnVideoTwoClick);
    OnClick("btnClose", &UIVideoSelect::Close);
}

void UIVideoSelect::OpenUIVideoPlayer(int index) {
    UITools::OpenWindow<UIVideoPlayer>(index);
}

void UIVideoPlayer::OnCreate() {
    // The pointer form of any_cast yields null instead of throwing when the data holds no int; the
    // index is then 0 and neither film starts.
    const auto* index = std::any_cast<int>(&UserData());
    _index = index ? *index : 0;
    _videoPlayerOne = Find<VideoPlayer>("videoPlayerOne");
    _videoPlayerTwo = Find<VideoPlayer>("videoPlayerTwo");
    OnClick("btnClose", &UIVideoPlayer::Close);
    PlayVideo();
}

void UIVideoPlayer::PlayVideo() {
    if (_index == 2) _videoPlayerTwo->Play();
    if (_index == 1) _videoPlayerOne->Play();
}

}  // namespace tide
