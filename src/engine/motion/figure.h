#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/maths.h"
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
    void OnHidden() override { Rewind(); }
    bool IsSeen() const override;

    /// Seeks the reach canvas again after the shape of the trees has changed, and takes its box again after any rect
    /// has changed.
    void KeepReach(std::uint64_t reshapes) const;

    // What a frame reads, together.
    /// The count of `Rect::Reshapes` when the box was taken; 0 for never.
    mutable std::uint64_t m_reachBoxAt = 0;
    /// The node of the nearest canvas with a reach round it, and the outermost canvas round that one, whose camera it
    /// goes by. Null when there is none.
    mutable const Node* m_reachNode = nullptr;
    mutable const Canvas* m_reachRoot = nullptr;
    /// That canvas's `ReachBox`, so that a frame reads neither the canvas nor its rect.
    mutable Box2 m_reachBox;
    /// The canvas, sought again only after the shape of the trees has changed, since a reach is authored and the walk
    /// up would read the components of each node on the way; with the count of shape changes then, 0 for never.
    mutable const Canvas* m_reachCanvas = nullptr;
    mutable std::uint64_t m_reachSoughtAt = 0;
};

}  // namespace tide
