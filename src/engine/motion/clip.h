#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/maths.h"
#include "engine/core/prefetch.h"
#include "engine/motion/ease.h"
#include "engine/scene/fields.h"

namespace tide {

class Sprite;

/// What a clip does when its time runs past its length. `Once` and `Hold` both stay on the last pose, but a layered
/// player takes a `Once` clip as done then and fades it out.
enum class Wrap { Once, Loop, PingPong, Hold };
TIDE_ENUM(Wrap, "once loop pingpong hold");

/// The place within a clip of that length after `time` seconds of playing.
float WrapTime(double time, float length, Wrap wrap);

/// The keys of one property of one node.
struct Track {
    enum class Property : std::uint8_t { Position, Rotation, Scale, Tint, Alpha, Active, Picture };

    struct Key {
        float time = 0;
        /// Euler angles for a rotation, and an index into `sprites` for a picture.
        Vec4 value{0};
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// Whether it jumps from key to key and cannot be mixed.
    static bool IsDiscrete(Property property) { return property >= Property::Active; }

    Vec4 Sample(float time) const { return SampleKeys(keys, IsDiscrete(property), time); }
    static Vec4 SampleKeys(std::span<const Key> keys, bool discrete, float time);

    /// A name or path below the player's node; empty for that node itself.
    std::string node;
    Property property = Property::Position;
    /// Whether the values count from where the node rests.
    bool isOffset = false;
    std::vector<Key> keys;
    std::vector<Asset<Sprite>> sprites;
};

/// An authored movement of a tree of nodes, with calls at set moments. It holds no state of playing, so any number of
/// players share it. docs/content.md describes the XML form, which is the same in a file and inside a player.
class Clip final : public AssetBase {
public:
    struct Event {
        float time = 0;
        /// As an `ActionLink` is written.
        std::string call;

        void Describe(Fields& fields);
    };

    static Asset<Clip> Read(const XmlElement& root);

    /// The authored name, or else the file's.
    std::string_view StateName() const { return m_name.empty() ? Name() : m_name; }
    float Length() const { return m_length; }
    Wrap GetWrap() const { return m_wrap; }
    void SetWrap(Wrap wrap) { m_wrap = wrap; }
    /// The state that follows when it ends; may be empty.
    const std::string& Next() const { return m_next; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    /// In the order of time.
    const std::vector<Event>& Events() const { return m_events; }

    /// What posing reads of a track, beside the keys of every track.
    struct Sampled {
        std::uint32_t firstKey = 0;
        std::uint32_t keyCount = 0;
        Track::Property property = Track::Property::Position;
        bool isOffset = false;
        /// Its keys' times and eases, which other tracks may share.
        std::uint16_t timeline = 0;
    };
    /// By track, the same as `Tracks()` in few lines of memory: a pose samples them all, seldom from the cache.
    std::span<const Sampled> SampledTracks() const { return m_sampled; }
    Vec4 SampleTrack(std::size_t track, float time) const {
        const Sampled& sampled = m_sampled[track];
        return Track::SampleKeys({m_keys.data() + sampled.firstKey, sampled.keyCount},
                                 Track::IsDiscrete(sampled.property), time);
    }

    /// Where a moment falls among the keys of one timeline: the first key after it, and how far it has eased from
    /// the key before towards that one.
    struct Moment {
        std::uint32_t next;
        float amount;
    };
    /// Tracks with the same times and eases of keys share a timeline, whose keys a pose looks up once for all of them.
    std::size_t TimelineCount() const { return m_timelines.size(); }
    /// Fills one moment for each timeline.
    void Locate(float time, Moment* moments) const;
    /// The same as `SampleTrack` at the time that `moments` were located at.
    Vec4 SampleTrack(std::size_t track, const Moment* moments) const {
        const Sampled& sampled = m_sampled[track];
        const Track::Key* keys = m_keys.data() + sampled.firstKey;
        const Moment moment = moments[sampled.timeline];
        if (moment.next == 0) return keys[0].value;
        const Track::Key& last = keys[moment.next - 1];
        if (moment.next == sampled.keyCount || Track::IsDiscrete(sampled.property)) return last.value;
        return last.value + (keys[moment.next].value - last.value) * moment.amount;
    }

    /// Start bringing what a pose samples into the cache.
    void PrefetchSampled() const {
        PrefetchBytes(m_sampled.data(), m_sampled.size() * sizeof(Sampled));
        PrefetchBytes(m_keys.data(), m_keys.size() * sizeof(Track::Key));
    }

private:
    friend class ClipReader;

    /// Fills `m_sampled` and `m_keys` once the tracks are read.
    void Seal();

    std::string m_name;
    std::string m_next;
    float m_length = 0;
    Wrap m_wrap = Wrap::Once;
    std::vector<Track> m_tracks;
    std::vector<Event> m_events;
    std::vector<Sampled> m_sampled;
    std::vector<Track::Key> m_keys;
    struct Timeline {
        /// Those of the first track that has it.
        std::uint32_t firstKey = 0;
        std::uint32_t keyCount = 0;
        /// Whether a track that mixes has it; a discrete one needs no ease.
        bool eased = false;
    };
    std::vector<Timeline> m_timelines;
};

/// A field that holds clips takes locations in an attribute, or whole clips as child elements. The players' lists of
/// clips share one clip among all the elements that read the same.
void ReadElement(const XmlElement& element, Asset<Clip>& clip, const FieldContext&);
void ReadElement(const XmlElement& element, std::vector<Asset<Clip>>& clips, const FieldContext&);

}  // namespace tide
