#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class VideoPlayer;

/// Offers the two short films of the island; the chosen one plays over this window.
class UIVideoSelect final : public CanvasWindow {
public:
    void OnCreate() override;

    void OnVideoOneClick() { OpenUIVideoPlayer(1); }
    void OnVideoTwoClick() { OpenUIVideoPlayer(2); }
    void OpenUIVideoPlayer(int index);
};

/// Plays one of the two films, chosen once by the index it is opened with (1 or 2).
class UIVideoPlayer final : public CanvasWindow {
public:
    void OnCreate() override;

    void PlayVideo();
    int Index() const { return _index; }

private:
    Ref<VideoPlayer> _videoPlayerOne;
    Ref<VideoPlayer> _videoPlayerTwo;
    int _index = 0;
};

}  // namespace tide
