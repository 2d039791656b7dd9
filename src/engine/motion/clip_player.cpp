/*
 * Moves every enabled player on by one step, poses its nodes through a `ClipBlender`, then calls
 * the events it passed and deals with the end of the clip. The current clip fades in by
 * `m_fadeAmount` while those in `m_fading` fade out. Posing and events can run code that restarts
 * the player, so `m_take` rises with every `Rewind`, and a caller that finds it changed stops
 * there. A player that is not seen skips its pose and is marked held, which `PoseHeldAll` makes
 * good if it is seen by then.
 */
#include "engine/motion/clip_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/roster.h"
#include "engine/scene/action_link.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Roster<ClipPlayer>> g_players;
/// The players that held still in a clip phase and have not been posed since. Not a slot: it counts live players,
/// which the destructor takes off, so it stays true whatever a restart clears.
int g_heldPlayers = 0;

bool Repeats(Wrap wrap) {
    return wrap == Wrap::Loop || wrap == Wrap::PingPong;
}

// Reading looks up the link just to prove that the call can be resolved, and playing looks it up
// anew for each call.
ActionLink LinkOf(const Clip::Event& event, Node& node) {
    ActionLink link;
    try {
        ReadField(event.call, link, {&node});
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the event \"{}\": {}", event.call, error.what()));
    }
    return link;
}

}  // namespace

ClipPlayer::~ClipPlayer() {
    if (m_held) --g_heldPlayers;
}

// `OnRead` uses the throw alone, to check that a named clip exists.
float ClipPlayer::LengthOf(std::string_view state) const {
    const Asset<Clip> clip = FindClip(state);
    if (!clip) throw std::runtime_error(fmt::format("there is no clip \"{}\" on \"{}\"", state, GetNode().Path()));
    return clip->Length();
}

// Passes of a repeating clip add up: 5 seconds into a loop of 2 seconds gives 2.5. A clip without
// length counts as finished.
float ClipPlayer::NormalizedTime() const {
    if (!m_current.clip) return 0;
    const float length = m_current.clip->Length();
    return m_ended || length <= 0 ? 1 : static_cast<float>(m_current.time / length);
}

// The nodes return to rest at the next pose, which `Rewind` asks for: with no clip to add, the
// blender writes back the rest values.
void ClipPlayer::Stop() {
    m_current = {};
    m_fading.clear();
    Rewind();
}

void ClipPlayer::Describe(Fields& fields) {
    fields("clip", m_clips);
    fields("default", m_default);
    fields("speed", m_speed);
    fields("unscaled", m_unscaled);
}

void ClipPlayer::AdvanceAll() {
    // The players and the nodes they pose are seldom in the cache after a frame has been drawn, and a player reads them
    // one after another.
    constexpr std::size_t kBatch = 32;
    const auto advance = [](ClipPlayer& player) {
        try {
            player.Advance();
        } catch (...) {
            LogCurrentException(fmt::format("a clip on \"{}\"", player.GetNode().Path()));
            player.Stop();  // it would throw again in every frame
        }
    };
    g_players->ForEachFetched(
        kBatch, advance,
        [](const ClipPlayer& player) {
            // A player is awake, and so has its blender, before it joins: the blender's flag lies far from the rest.
            player.m_blender->PrefetchChannels();
            if (player.m_current.clip) __builtin_prefetch(player.m_current.clip.get());
        },
        [](const ClipPlayer& player) {
            player.m_blender->PrefetchNodes();
            if (player.m_current.clip) player.m_current.clip->PrefetchSampled();
        });
}

void ClipPlayer::PoseHeldAll() {
    // Most frames hold none, and a walk would bring every player into the cache to say so.
    if (g_heldPlayers == 0) return;
    g_players->ForEach([](ClipPlayer& player) {
        // The mark and the count change together and before anything can return or throw, or the
        // count would drift from the players.
        if (!std::exchange(player.m_held, false)) return;
        --g_heldPlayers;
        try {
            // `m_needsPose` is still set from `Advance`, so an unseen player tries again in the
            // next step.
            if (!player.IsSeen()) return;
            player.m_needsPose = false;
            player.Pose();
        } catch (...) {
            LogCurrentException(fmt::format("a clip on \"{}\"", player.GetNode().Path()));
            player.Stop();
        }
    });
}

// An unknown state is only logged, and what was playing goes on.
void ClipPlayer::Begin(std::string_view state, float fade, float normalizedTime, std::optional<Wrap> wrap) {
    const Asset<Clip> clip = FindClip(state);
    if (!clip) return Log::Warning("There is no clip \"{}\" on \"{}\"", state, GetNode().Path());

    // Freezes the mix as it stands, so that a fade cut short does not jump. If B has faded in to
    // 0.4 over A when C begins, A keeps 0.6 and B gets 0.4; `Pose` then scales both down as C
    // comes in.
    for (Playing& fading : m_fading) fading.weight *= 1 - m_fadeAmount;
    m_current.weight = m_fadeAmount;
    if (m_current.clip) m_fading.push_back(m_current);
    if (fade <= 0) m_fading.clear();
    m_fadeSeconds = fade;
    m_fadeAmount = fade > 0 ? 0 : 1;

    // Has to come before the assignment, since it zeroes the time that the next line sets.
    // Starting at 0.25 of a clip of 2 seconds sets 0.5.
    Rewind();
    m_current = {clip, wrap.value_or(clip->GetWrap()), std::max(0.0f, normalizedTime) * clip->Length()};
}

void ClipPlayer::BeginDefault() {
    if (m_default.empty()) {
        Stop();
    } else {
        Begin(m_default);
    }
}

void ClipPlayer::Rewind() {
    m_current.time = 0;
    m_ended = false;
    m_needsPose = true;
    ++m_take;
}

// Brings authoring mistakes out while reading: a throwaway blender binds every clip, which throws
// for a missing node or component, and names, followers and event calls are all resolved once.
void ClipPlayer::OnRead() {
    ClipBlender blender(GetNode());
    if (!m_default.empty()) LengthOf(m_default);
    for (auto clip = m_clips.begin(); clip != m_clips.end(); ++clip) {
        // The search stops at the clip itself unless an earlier one has its name.
        if (std::ranges::find(m_clips.begin(), clip, (*clip)->StateName(), &Clip::StateName) != clip) {
            throw std::runtime_error(fmt::format("two clips are named \"{}\"", (*clip)->StateName()));
        }
        if (!(*clip)->Next().empty()) LengthOf((*clip)->Next());
        for (const Clip::Event& event : (*clip)->Events()) LinkOf(event, GetNode());
        blender.Bind(*clip);
    }
}

void ClipPlayer::OnAwake() {
    m_blender.emplace(GetNode());
    // A clip begun before waking is kept, since `Begin` does not need the blender.
    if (!m_current.clip) BeginDefault();
}

void ClipPlayer::OnEnable() {
    g_players->Add(*this);
}

void ClipPlayer::OnDisable() {
    g_players->Remove(*this);
    if (!GetNode().IsActiveInTree()) OnHidden();
}

Asset<Clip> ClipPlayer::FindClip(std::string_view state) const {
    const auto found = std::ranges::find(m_clips, state, &Clip::StateName);
    return found == m_clips.end() ? nullptr : *found;
}

void ClipPlayer::Advance() {
    // A negative speed counts as standing still.
    const float step = m_frozen ? 0 : (m_unscaled ? Clock::UnscaledDelta() : Clock::Delta()) * std::max(0.0f, m_speed);
    const bool runs = step > 0 && !IsDone();
    if (step > 0 && m_fadeAmount < 1) {
        // `Begin` leaves the amount below 1 only for a fade longer than zero, so this does not
        // divide by zero.
        m_fadeAmount = std::min(1.0f, m_fadeAmount + step / m_fadeSeconds);
        for (Playing& fading : m_fading) fading.time += step;
        if (m_fadeAmount >= 1) m_fading.clear();
        m_needsPose = true;
    }
    const double from = m_current.time;
    if (runs) m_current.time += step;

    const std::uint32_t take = m_take;
    // The exchange stands first so that the flag is cleared even when `runs` alone would call for
    // a pose.
    if (std::exchange(m_needsPose, false) || runs) {
        if (IsSeen()) {
            Pose();
        } else {
            m_needsPose = true;
            // Counts a player once, however many steps it stays unseen.
            if (!std::exchange(m_held, true)) ++g_heldPlayers;
        }
    }
    // Switching nodes on or off while posing runs hooks that may restart this player, and `from`
    // would then belong to another clip.
    if (!runs || take != m_take) return;
    const bool reachedEnd = !Repeats(m_current.wrap) && m_current.time >= m_current.clip->Length();
    CallEvents(from, reachedEnd);
    if (reachedEnd && take == m_take) End();
}

void ClipPlayer::Pose() {
    const auto add = [this](const Playing& playing, float weight) {
        m_blender->Add(playing.clip, WrapTime(playing.time, playing.clip->Length(), playing.wrap), weight);
    };
    // The faded clips are gone by the time the amount reaches 1, so the current one can be posed
    // alone.
    if (m_current.clip && m_fadeAmount >= 1) {
        return m_blender->Pose(m_current.clip, WrapTime(m_current.time, m_current.clip->Length(), m_current.wrap));
    }
    for (const Playing& fading : m_fading) add(fading, fading.weight * (1 - m_fadeAmount));
    // If nothing was playing before the fade, the weights add up to less than 1 and the clip
    // blends in from the rest pose.
    if (m_current.clip) add(m_current, m_fadeAmount);
    m_blender->EndLayer(1);
    m_blender->Apply();
}

/// Calls those in [from, now), and at the end of the clip all that are left.
void ClipPlayer::CallEvents(double from, bool reachedEnd) {
    // A copy, because an event may replace `m_current` during the loop.
    const Playing playing = m_current;
    if (playing.clip->Events().empty()) return;
    // A ping-pong clip calls its events once per round trip, on the way forward.
    const double period = playing.clip->Length() * (playing.wrap == Wrap::PingPong ? 2 : 1);
    const bool repeats = Repeats(playing.wrap) && period > 0;
    const std::uint32_t take = m_take;
    // From one pass earlier, whose closing event may fall exactly on `from`.
    const long firstPass = repeats ? std::max(0L, static_cast<long>(from / period) - 1) : 0;
    // For a loop of 1 second going from 2.9 to 3.1, passes 1 to 3 are tried: an event at 0.95 is
    // called for 2.95 and one at 0 for 3.0, while one at 0.5 falls outside each time.
    const long lastPass = repeats ? static_cast<long>(playing.time / period) : 0;
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        for (const Clip::Event& event : playing.clip->Events()) {
            const double time = static_cast<double>(pass) * period + event.time;
            // An event exactly at the new time waits for the next step, which starts there, so it
            // is not called twice.
            if (time < from || (time >= playing.time && !reachedEnd)) continue;
            Guarded("a clip's event", [&] { LinkOf(event, GetNode())(); });
            if (take != m_take) return;
        }
    }
}

void ClipPlayer::End() {
    m_ended = true;
    // The following clip begins before `finished` is called, so a handler that starts another clip
    // has the last word.
    if (!m_current.clip->Next().empty()) Begin(m_current.clip->Next());
    Guarded("the end of a clip", [this] { finished(); });
}

}  // namespace tide
