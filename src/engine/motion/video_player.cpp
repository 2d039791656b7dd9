/*
 * Plays a single clip and shows or hides the node's child along with it; `OnRead` insists on
 * exactly one of each, so the other methods can take the first without checking.
 */
#include "engine/motion/video_player.h"

#include <stdexcept>

namespace tide {

TIDE_COMPONENT(VideoPlayer);

void VideoPlayer::Play() {
    SetFrozen(false);
    if (IsDone()) Begin(Clips().at(0)->StateName());
    ShowStage(true);
}

void VideoPlayer::Stop() {
    ClipPlayer::Stop();
    ShowStage(false);
}

void VideoPlayer::OnRead() {
    if (Clips().size() != 1 || GetNode().ChildCount() != 1) {
        throw std::runtime_error("a video player needs one clip, and one child as its stage");
    }
    ClipPlayer::OnRead();
}

void VideoPlayer::ShowStage(bool shown) {
    GetNode().Child(0)->SetActive(shown);
}

}  // namespace tide
