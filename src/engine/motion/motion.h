#pragma once

#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/object.h"
#include "engine/core/prefetch.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace tide {

/// What a `Tween` refers to. This class keeps the time (delay, passes, ease); a subclass shows one moment of a pass.
/// Any call that leaves it may kill, complete or start anything, so it checks that it still lives after each.
class Motion {
public:
    struct Options {
        Ease ease = Ease::OutQuad;
        std::optional<Curve> curve;
        float delay = 0;
        int passes = 1;
        bool yoyo = false;
        bool relative = false;
        bool unscaled = false;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    Motion(Ref<Object> target, float seconds);
    virtual ~Motion() = default;

    /// Hands the motion to the frame loop, which keeps it until it is done.
    static Tween Start(std::shared_ptr<Motion> motion);

    /// Seconds from the start of the delay to the end of the last pass; infinite when endless.
    double Span() const;
    double Time() const { return m_time; }
    bool HasBegun() const { return m_begun; }
    bool IsAtEnd() const { return m_atEnd; }
    bool IsGone() const { return m_killed || (m_target.IsSet() && !m_target); }
    bool IsNested() const { return m_nested; }
    bool Concerns(const Object& object) const;

    /// Starts bringing the motion into the cache, as far as the commonest kind reaches (a property's change, a quarter
    /// of a kilobyte), and once it has come what tells whether its target lives, for a walk over many that will soon
    /// step them.
    void PrefetchSelf() const { PrefetchBytes(this, 256); }
    void PrefetchTarget() const { m_target.Prefetch(); }
    /// Once the target's lifeline has come: starts bringing the placement of the node that a step sets, if it is known.
    void PrefetchShown() const {
        if (m_shownNode && m_target) m_shownNode->PrefetchPlacement();
    }
    /// The node whose placement each step sets, where that is known, for `PrefetchShown`. It must be the target.
    void ShowsOn(const Node& node) { m_shownNode = &node; }

    /// Leaves the driving to a sequence, which may run the motion again after its end.
    void Nest() { m_nested = true; }
    /// Goes to `time` within the span. Only a sequence goes backwards, and nothing is called on that way.
    void Seek(double time);
    void Complete();
    virtual void Kill() { m_killed = true; }
    /// Swaps the two ends and shows the new start; only the change of a property has ends to swap.
    virtual void Reverse() {}

    Options options;

protected:
    /// Called before the first `Show`.
    virtual void Begin() {}
    /// Shows the moment at `amount` of a pass, after easing.
    virtual void Show(float amount) = 0;
    /// Called when one pass has run out and the next is about to start from the other end or the beginning.
    virtual void EndPass(bool /*backwards*/) {}

    /// The length of one pass.
    float m_seconds;

private:
    void ShowTime(double sinceDelay, bool atEnd);

    Ref<Object> m_target;
    /// Read only while the target lives.
    const Node* m_shownNode = nullptr;
    double m_time = 0;
    long m_pass = 0;
    bool m_begun = false;
    bool m_atEnd = false;
    bool m_killed = false;
    bool m_nested = false;
};

}  // namespace tide
