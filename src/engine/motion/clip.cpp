/*
 * Reads clips, prepares their keys for sampling and shares equal clips between players. `Seal`
 * flattens the tracks into one array of keys and gives tracks with the same key times and eases a
 * common timeline. `Locate` then searches once per timeline instead of once per track. What `Seal`
 * builds is a copy, so it has to run again after the tracks change.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/xml.h"
#include "platform/slot.h"

namespace tide {
namespace {

/// The clips read inside players so far, by their text while any player holds them. The parts of many templates hold
/// the same clips, and one copy of each serves them all, which a frame then reads from the cache.
struct PlayersClips {
    std::unordered_map<std::string, std::weak_ptr<Clip>> byText;
    /// The count at which those that no player holds any more are dropped.
    std::size_t pruneAt = 64;
};
Slot<PlayersClips> g_playersClips;

void AppendText(std::string& text, std::string_view part) {
    // The length in front keeps the parts apart: ab and c give 2:ab1:c, while a and bc give
    // 1:a2:bc.
    text += std::to_string(part.size());
    text += ':';
    text += part;
}

/// All that reading takes from the element, without its place in the file.
void AppendElement(std::string& text, const XmlElement& element) {
    AppendText(text, element.tag);
    text += std::to_string(element.attributes.size());
    for (const XmlElement::Attribute& attribute : element.attributes) {
        AppendText(text, attribute.name);
        AppendText(text, attribute.value);
    }
    AppendText(text, element.text);
    text += std::to_string(element.children.size());
    text += '{';
    for (const XmlElement& child : element.children) AppendElement(text, child);
    text += '}';
}

}  // namespace

TIDE_XML_ASSET(Clip);

float WrapTime(double time, float length, Wrap wrap) {
    if (length <= 0 || time <= 0) return 0;
    // With length 2, time 5 gives 1 and time 2 already gives 0.
    if (wrap == Wrap::Loop) return static_cast<float>(std::fmod(time, length));
    // With length 2, time 3 gives 2 - |3 - 2| = 1 on the way back, and time 5 gives 2 - |1 - 2| =
    // 1 on the way out again.
    if (wrap == Wrap::PingPong) return length - std::abs(static_cast<float>(std::fmod(time, 2 * length)) - length);
    return std::min(static_cast<float>(time), length);
}

Vec4 Track::SampleKeys(std::span<const Key> keys, bool discrete, float time) {
    // Finds the first key later than `time`, so a key exactly at it counts as reached. There must
    // be at least one key, whose value also holds for any earlier time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || discrete) return last.value;
    // The ease of the later key shapes the way to it; with keys at 1 and 3, time 2 is halfway
    // before easing.
    return last.value + (next->value - last.value) * ApplyEase(next->ease, InverseLerp(last.time, next->time, time));
}

void Clip::Seal() {
    m_sampled.clear();
    m_keys.clear();
    m_timelines.clear();
    const auto sameTimes = [this](const Timeline& timeline, const Track& track) {
        if (timeline.keyCount != track.keys.size()) return false;
        for (std::size_t i = 0; i < track.keys.size(); ++i) {
            const Track::Key& key = m_keys[timeline.firstKey + i];
            // Compared by bits, so 0 and -0 differ; that costs one more timeline but gives no
            // wrong value.
            const bool sameTime =
                std::bit_cast<std::uint32_t>(key.time) == std::bit_cast<std::uint32_t>(track.keys[i].time);
            if (!sameTime || key.ease != track.keys[i].ease) return false;
        }
        return true;
    };
    for (const Track& track : m_tracks) {
        const auto firstKey = static_cast<std::uint32_t>(m_keys.size());
        const auto keyCount = static_cast<std::uint32_t>(track.keys.size());
        auto timeline =
            std::ranges::find_if(m_timelines, [&](const Timeline& known) { return sameTimes(known, track); });
        if (timeline == m_timelines.end()) {
            // Tracks store their timeline in 16 bits, as 0 to 65535, so the limit is on distinct
            // timelines, not on tracks.
            if (m_timelines.size() > std::numeric_limits<std::uint16_t>::max()) {
                throw std::runtime_error("a clip has too many tracks");
            }
            timeline = m_timelines.insert(timeline, {firstKey, keyCount});
        }
        // One track that is not discrete is enough to make `Locate` work out the amount for all
        // that share the timeline.
        timeline->eased = timeline->eased || !Track::IsDiscrete(track.property);
        m_sampled.push_back({firstKey, keyCount, track.property, track.isOffset,
                             static_cast<std::uint16_t>(timeline - m_timelines.begin())});
        // Appended even when the timeline is shared, as the values are the track's own. The next
        // tracks are compared with these keys.
        m_keys.insert(m_keys.end(), track.keys.begin(), track.keys.end());
    }
}

// `moments` needs room for one entry per timeline, in the order by which the sampled tracks number
// them.
void Clip::Locate(float time, Moment* moments) const {
    for (const Timeline& timeline : m_timelines) {
        // As `Track::SampleKeys` finds and eases them.
        const std::span<const Track::Key> keys(m_keys.data() + timeline.firstKey, timeline.keyCount);
        const auto next = std::ranges::upper_bound(keys, time, {}, &Track::Key::time);
        Moment& moment = *moments++;
        // The index counts the keys reached within this timeline: 0 before the first, `keyCount`
        // from the last one on.
        moment = {static_cast<std::uint32_t>(next - keys.begin()), 0};
        if (timeline.eased && next != keys.begin() && next != keys.end()) {
            moment.amount = ApplyEase(next->ease, InverseLerp((next - 1)->time, next->time, time));
        }
    }
}

void Clip::Event::Describe(Fields& fields) {
    fields("time", time);
    fields("call", call);
}

void ReadElement(const XmlElement& element, Asset<Clip>& clip, const FieldContext&) {
    clip = Clip::Read(element);
}

void ReadElement(const XmlElement& element, std::vector<Asset<Clip>>& clips, const FieldContext&) {
    std::string text;
    AppendElement(text, element);
    PlayersClips& read = *g_playersClips;
    std::weak_ptr<Clip>& entry = read.byText[text];
    // Null both for text seen for the first time and for a clip that no player holds any more;
    // either way it is read anew.
    if (Asset<Clip> known = entry.lock()) return clips.push_back(std::move(known));
    Asset<Clip> clip = Clip::Read(element);
    entry = clip;
    clips.push_back(std::move(clip));
    if (read.byText.size() >= read.pruneAt) {
        std::erase_if(read.byText, [](const auto& known) { return known.second.expired(); });
        // With 50 entries left the next sweep comes at 100, so sweeps stay rare as the cache
        // grows.
        read.pruneAt = std::max<std::size_t>(64, 2 * read.byText.size());
    }
}

}  // namespace tide
