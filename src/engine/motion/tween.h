#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/motion/ease.h"

namespace tide {

class CanvasGroup;
class Graphic;
class Image;
class Motion;
class Node;
class Text;

/// A handle to a change over time, made by the functions in `Tweens`. The tween runs whether or not a handle is kept,
/// and dies silently with its target; a handle to one that is gone, like an empty one, ignores every call. Set the
/// options in the frame that made the tween. A routine can `co_await` it.
///
///     Tweens::Scale(badge, 1.2f, 0.75f).Eased(Ease::Linear).Delay(0.1f).Yoyo();
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Motion> motion) : m_motion(std::move(motion)) {}

    /// The default is `OutQuad`; for a sequence, a shake and typed text it is `Linear`.
    Tween Eased(Ease ease) const;
    Tween Eased(const Curve& curve) const;
    /// Waits once, before the first pass. The start value is read when the wait is over.
    Tween Delay(float seconds) const;
    /// Runs this many passes, each from the start.
    Tween Loops(int passes = kForever) const;
    /// Runs this many passes, every second one backwards.
    Tween Yoyo(int passes = kForever) const;
    /// Takes the given value as an offset, which adds to whatever else changes the property meanwhile.
    Tween Relative() const;
    /// Jumps to the given value now and runs to the present one. Call it after `Relative`.
    Tween From() const;
    /// Runs on real time, also while game time is slowed or held.
    Tween Unscaled() const;
    /// Called after every step, the last one included.
    Tween OnUpdate(Callback<> callback) const;
    /// Called once at the end, when `IsDone` already holds; not called for a tween that is killed.
    Tween OnComplete(Callback<> callback) const;

    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end and makes the calls still due. An endless tween just stops.
    void Complete() const;
    /// Whether it has ended, was killed or has lost its target.
    bool IsDone() const;

private:
    friend class Sequence;

    std::weak_ptr<Motion> m_motion;
};

/// Tweens, pauses and calls on one timeline, which is itself a tween: it can be eased as a whole, looped or nested.
/// Give a tween its options before adding it. One whose target dies is skipped, and the rest goes on.
///
///     Sequence(this).Append(Tweens::Scale(card, 1, 0.5f)).Join(Tweens::Fade(group, 1, 0.2f)).Wait(2).Call(close);
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Starts an empty timeline that dies with `owner`.
    explicit Sequence(Ref<Object> owner);

    /// Adds at the end of all that is there.
    Sequence Append(const Tween& tween) const;
    /// Adds at the start of what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    /// Appends a pause.
    Sequence Wait(float seconds) const;
    /// Appends a call.
    Sequence Call(Callback<> callback) const;
    Sequence CallAt(float at, Callback<> callback) const;
};

/// How `Tweens::Shake` rattles.
struct ShakeStyle {
    /// The farthest it strays along each axis.
    Vec3 strength{1, 1, 0};
    /// Swings per second.
    int vibrato = 10;
    /// By how many degrees a swing may miss the direction opposite to the one before.
    float randomness = 90;
    /// Moves by whole units only.
    bool snapping = false;
    bool fadeOut = true;
};

/// Starts tweens. Each runs from the value that the property has at its first step to `to`. A missing target throws.
namespace Tweens {

/// Hands `apply` every value on the way. With a null `owner` it runs to its end whatever is destroyed.
Tween Value(Ref<Object> owner, float from, float to, float seconds, Callback<float> apply);
/// A delayed call.
Tween After(Ref<Object> owner, float seconds, Callback<> callback);

/// In world space.
Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
Tween MoveLocalX(Ref<Node> node, float to, float seconds);
Tween MoveLocalY(Ref<Node> node, float to, float seconds);
/// These three need a node with a rect.
Tween MoveAnchoredX(Ref<Node> node, float to, float seconds);
Tween MoveAnchoredY(Ref<Node> node, float to, float seconds);
Tween Resize(Ref<Node> node, Vec2 to, float seconds);

Tween Scale(Ref<Node> node, float to, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);

/// Turns the shortest way to these Euler angles in degrees; `Relative` turns by all of them, even a full circle.
Tween Rotate(Ref<Node> node, Vec3 to, float seconds);
Tween RotateLocal(Ref<Node> node, Vec3 to, float seconds);

/// Rattles the local position and ends where it began.
Tween Shake(Ref<Node> node, float seconds, const ShakeStyle& style);

Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Fade(Ref<CanvasGroup> group, float to, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<Image> image, float to, float seconds);
/// Shows `content` character by character.
Tween Type(Ref<Text> text, std::string content, float seconds);

/// Kills every tween with this target or owner; for a node, also those of its components.
void Kill(Ref<Object> target);
void Complete(Ref<Object> target);
bool IsTweening(const Object& target);

/// Moves all tweens on by this frame's time. One started meanwhile takes its first step in the next frame.
void Advance();

}  // namespace Tweens
}  // namespace tide
