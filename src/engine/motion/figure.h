#pragma once

#include <string_view>

#include "engine/motion/clip_player.h"

namespace tide {

class Canvas;

/// A cut-out puppet on the canvas: its pieces are the images below its node, and its clips move them. It remembers its
/// clip while hidden and plays it from the start when shown again. While the canvas does not draw it, for instance
/// out of a canvas's reach, it holds its pose.
class Figure final : public ClipPlayer {
public:
    void Play(std::string_view clip, bool loop) { Begin(clip, 0, 0, loop ? Wrap::Loop : Wrap::Once); }

    /// Mirrors it left to right, through the sign of its node's x scale.
    void SetFlipped(bool flipped);
    bool IsFlipped() const;

private:
    bool NeedsRect() const override { return true; }
    void OnEnable() override;
    void OnParentChanged() override { m_reachSought = false; }
    void OnHidden() override { Rewind(); }
    bool IsSeen() const override;

    /// The nearest canvas with a reach round it, sought once after each move in the tree: a reach is authored, and
    /// asking every frame would walk the components of each node on the way.
    mutable Ref<const Canvas> m_reachCanvas;
    /// The outermost canvas round that one, whose camera it goes by: the walk up to it is as long.
    mutable Ref<const Canvas> m_reachRoot;
    mutable bool m_reachSought = false;
};

}  // namespace tide
