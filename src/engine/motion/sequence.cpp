/*
 * Plays motions at set times on a timeline that is a motion itself. `Append`, `Join`, `Insert` and
 * the calls all end in `Timeline::Add`, which keeps the entries sorted and the length at the
 * latest end. `Show` and `EndPass` turn progress into a position and seek the entries, first to
 * last when going on and last to first when going back. Entries can be added only before the
 * timeline and the added motion have begun.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/motion/motion.h"
#include "engine/motion/tween.h"

namespace tide {
namespace {

/// What a `Sequence` refers to. Calls are motions of no length, so there is only one kind of entry.
class Timeline final : public Motion {
public:
    explicit Timeline(Ref<Object> owner) : Motion(owner, 0) { options.ease = Ease::Linear; }

    float Length() const { return m_seconds; }
    float JoinTime() const { return m_joinTime; }
    void MarkJoinTime() { m_joinTime = m_seconds; }
    void Lengthen(float seconds) { m_seconds += std::max(0.0f, seconds); }

    void Add(float at, std::shared_ptr<Motion> motion) {
        if (!motion) return;
        if (HasBegun() || motion->HasBegun()) throw std::logic_error("A sequence is put together before it runs.");
        // Its end would be infinite, and so would the length of the timeline.
        if (std::isinf(motion->Span())) throw std::logic_error("An endless tween cannot be part of a sequence.");
        motion->Nest();
        // A motion of 0.5 seconds added at 2 ends at 2.5 and lengthens a timeline of 2 to that;
        // one that ends earlier leaves the length alone.
        const float end = at + static_cast<float>(motion->Span());
        m_seconds = std::max(m_seconds, end);
        // The upper bound lies behind entries with the same start, which keeps them in the order
        // of adding.
        m_entries.insert(std::ranges::upper_bound(m_entries, at, {}, &Entry::start), {at, end, std::move(motion)});
    }

    void Kill() override {
        Motion::Kill();
        for (const Entry& entry : m_entries) entry.motion->Kill();
    }

private:
    struct Entry {
        float start;
        float end;
        std::shared_ptr<Motion> motion;
        /// Whether the timeline has passed its end since it last went back.
        bool passed = false;
    };

    void Show(float amount) override {
        const float position = std::clamp(amount, 0.0f, 1.0f) * m_seconds;
        if (position < m_position) {
            GoBackTo(position);
        } else {
            GoOnTo(position);
        }
    }

    void EndPass(bool backwards) override {
        // The last step may have stopped short of the end, so entries not yet finished are brought
        // there first. A yoyo then stays at the end, from where its next pass runs backwards.
        if (!backwards) GoOnTo(m_seconds);
        if (backwards || !options.yoyo) GoBackTo(0);
    }

    void GoOnTo(float position) {
        m_position = position;
        for (Entry& entry : m_entries) {
            // Entries are sorted by start, so none after this one is due either. The other test is
            // needed because a call made by an entry can kill the timeline.
            if (entry.start > position || IsGone()) break;
            if (entry.passed) continue;
            entry.passed = position >= entry.end;
            // The full span is used at the end, since subtracting the start could fall short of it
            // by rounding.
            entry.motion->Seek(entry.passed ? entry.motion->Span() : position - entry.start);
            entry.passed = entry.passed || entry.motion->IsAtEnd();
        }
    }

    /// Last to first, so that a property ends up with the start value of the first tween that changes it.
    void GoBackTo(float position) {
        const float from = std::exchange(m_position, position);
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend() && !IsGone(); ++entry) {
            // Leaves out what was never reached and what ends before the new position. Going from
            // 3 back to 1, an entry from 4 to 5 and one from 0 to 1 are skipped, one from 0.5 to 2
            // is sought to 0.5, and one from 2 to 2.5 to its start.
            if (entry->start > from || (entry->start < position && entry->end <= position)) continue;
            entry->passed = false;
            // A call has no length: only its flag is cleared, so it is not made on the way back
            // but again on the next way forward.
            if (entry->end > entry->start) entry->motion->Seek(std::max(0.0f, position - entry->start));
        }
    }

    /// By start time, then in the order of adding.
    std::vector<Entry> m_entries;
    float m_joinTime = 0;
    float m_position = 0;
};

// The cast holds because a `Sequence` is either empty, which gives null here, or made with a
// `Timeline`.
std::shared_ptr<Timeline> TimelineOf(const std::weak_ptr<Motion>& motion) {
    return std::static_pointer_cast<Timeline>(motion.lock());
}

}  // namespace

Sequence::Sequence(Ref<Object> owner) : Tween(Motion::Start(std::make_shared<Timeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // `Wait(0)` adds no time but moves the join time to the present end, so `Join` puts the tween
    // there.
    return Wait(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = TimelineOf(m_motion);
    return Insert(timeline ? timeline->JoinTime() : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (IsDone()) {
        // The tween was started when it was made and would otherwise run on by itself.
        tween.Kill();
    } else {
        TimelineOf(m_motion)->Add(at, tween.m_motion.lock());
    }
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (const auto timeline = TimelineOf(m_motion)) {
        // Marked before lengthening: on a timeline of 1 second, `Wait(2)` gives a length of 3 and
        // a join time of 1, so a tween joined next starts together with the pause.
        timeline->MarkJoinTime();
        timeline->Lengthen(seconds);
    }
    return *this;
}

Sequence Sequence::Call(Callback<> callback) const {
    return Append(Tweens::After(nullptr, 0, std::move(callback)));
}

Sequence Sequence::CallAt(float at, Callback<> callback) const {
    return Insert(at, Tweens::After(nullptr, 0, std::move(callback)));
}

}  // namespace tide
