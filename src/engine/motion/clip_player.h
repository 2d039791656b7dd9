#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/motion/clip.h"
#include "engine/motion/clip_blender.h"
#include "engine/scene/component.h"

namespace tide {

/// What `Animator`, `Figure` and `VideoPlayer` share: a set of named clips, one of which plays on the nodes below.
/// Nodes move and events are called in the frame's clip phase only, never inside a call to the player. A disabled
/// player leaves the pose as it is, and so does one whose clip has ended. A player whose pose cannot be seen keeps
/// its time and calls its events, but holds its nodes still until a frame in which it can be seen again, and then
/// takes up its pose by the end of that frame's layout, before anything is drawn.
class ClipPlayer : public Component {
public:
    ~ClipPlayer() override;

    bool Has(std::string_view state) const { return FindClip(state) != nullptr; }
    /// In seconds at speed 1. Throws when there is no such state.
    float LengthOf(std::string_view state) const;

    /// The state played last, also after its end; empty when there is none.
    std::string_view State() const { return m_current.clip ? m_current.clip->StateName() : ""; }
    /// 0 at the start and 1 at the end of that state; it counts on through the passes of a loop.
    float NormalizedTime() const;
    /// True when nothing plays or the clip has reached its end, so a routine can `co_await` the player.
    bool IsDone() const { return !m_current.clip || m_ended; }

    float Speed() const { return m_speed; }
    /// Below 0 counts as 0.
    void SetSpeed(float speed) { m_speed = speed; }
    /// A frozen player's time stands still, though it still shows the first pose of what it is told to play.
    bool IsFrozen() const { return m_frozen; }
    void SetFrozen(bool frozen) { m_frozen = frozen; }

    /// Drops the clip and returns the nodes to their rest pose.
    virtual void Stop();

    void Describe(Fields& fields) override;
    /// The frame calls it.
    static void AdvanceAll();
    /// Poses the players that held still in this frame's clip phase and can now be seen; the frame calls it last.
    static void PoseHeldAll();

protected:
    /// Plays from `normalizedTime`, taking over from the present pose within `fade` seconds. An unknown state is
    /// ignored with a warning, since models leave out the states they have no use for.
    void Begin(std::string_view state, float fade = 0, float normalizedTime = 0, std::optional<Wrap> wrap = {});
    void BeginDefault();
    void Rewind();
    const std::vector<Asset<Clip>>& Clips() const { return m_clips; }

    /// The node was hidden; whatever is set up here plays when it is next shown.
    virtual void OnHidden() { BeginDefault(); }
    /// Whether what it poses is drawn. Nothing may read the pose of a player that can say no here.
    virtual bool IsSeen() const { return true; }
    void OnRead() override;
    void OnEnable() override;

private:
    struct Playing {
        Asset<Clip> clip;
        Wrap wrap = Wrap::Once;
        double time = 0;
        /// For a clip that is being faded out: its weight when the fade began.
        float weight = 1;
    };

    void OnAwake() override;
    void OnDisable() override;

    Asset<Clip> FindClip(std::string_view state) const;
    void Advance();
    void Pose();
    void CallEvents(double from, bool reachedEnd);
    void End();

    // What a frame reads first and together, since it is seldom in the cache.
    Playing m_current;
    float m_speed = 1;
    /// The weight of the current clip. Once it is whole, nothing fades: `m_fading` is empty, and a frame need not read
    /// it.
    float m_fadeAmount = 1;
    /// Changes with every start and stop, which tells a step that game code has stepped in.
    std::uint32_t m_take = 0;
    bool m_unscaled = false;
    bool m_ended = false;
    bool m_frozen = false;
    bool m_needsPose = false;
    /// It held still in this frame's clip phase.
    bool m_held = false;
    std::optional<ClipBlender> m_blender;
    std::vector<Playing> m_fading;

    std::vector<Asset<Clip>> m_clips;
    std::string m_default;
    float m_fadeSeconds = 0;

public:
    /// A clip that does not repeat has reached its end. The state that follows it, if any, has already begun.
    Signal<> finished;
};

}  // namespace tide
