#pragma once

#include <string_view>

#include "engine/motion/clip_player.h"

namespace tide {

/// Plays named states on a piece of layout or a model. Each time its node is shown it starts in its default state,
/// unless it was told to play another while hidden.
class Animator final : public ClipPlayer {
public:
    /// Cuts to the state, also when it is playing already.
    void Play(std::string_view state, float normalizedTime = 0) { Begin(state, 0, normalizedTime); }
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0) {
        Begin(state, seconds, normalizedTime);
    }
};

}  // namespace tide
