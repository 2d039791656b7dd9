#pragma once

#include "engine/motion/clip_player.h"

namespace tide {

/// A short film: its one clip acts out a scene on the stage, its one child. That is shown only from `Play` until
/// `Stop`, so several players can share a screen; the last picture stays when the film ends. Hiding the node stops it.
class VideoPlayer final : public ClipPlayer {
public:
    /// Goes on after a pause, and otherwise starts from the beginning.
    void Play();
    void Pause() { SetFrozen(true); }
    void Stop() override;

    bool IsPlaying() const { return !IsDone() && !IsFrozen(); }
    /// In seconds.
    float Length() const { return Clips().at(0)->Length(); }

private:
    bool NeedsRect() const override { return true; }
    void OnRead() override;
    void ShowStage(bool shown);
};

}  // namespace tide
