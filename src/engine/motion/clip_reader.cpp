/*
 * Turns a clip's XML element into a `Clip`. `Clip::Read` makes an empty clip and lends it to a
 * `ClipReader`, which takes the root's attributes before its children, since evenly spaced keys
 * are timed by the clip's length. A track attribute is split at commas into keys, and a key into
 * time, value and ease; the ease passes down from clip to track to key unless one names its own.
 * Events are then sorted, the length is settled and the clip is sealed.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/xml.h"
#include "engine/motion/clip.h"
#include "engine/render/sprite.h"
#include "platform/parse.h"

namespace tide {
namespace {

using Property = Track::Property;

struct TrackKind {
    std::string_view attribute;
    Property property;
    // The only thing that tells "move" from "pos", as both drive the same property.
    bool isOffset = false;
};

constexpr TrackKind kTrackKinds[] = {
    {"pos", Property::Position},  {"move", Property::Position, true}, {"rot", Property::Rotation},
    {"scale", Property::Scale},   {"color", Property::Tint},          {"alpha", Property::Alpha},
    {"active", Property::Active}, {"sprite", Property::Picture},
};

template <class T>
T ValueOf(std::string_view text) {
    T value{};
    ReadField(text, value, {});
    return value;
}

/// The short forms are those of a node's own attributes.
Vec4 ReadPlacement(std::string_view text, Property property) {
    const std::size_t count = SplitWords(text).size();
    // A lone number turns about z, so "90" gives (0, 0, 90).
    if (count == 1 && property == Property::Rotation) return {0, 0, ValueOf<float>(text), 0};
    // The z left out is 1 for a scale, so that it does not flatten the node, and 0 otherwise: "2
    // 3" gives (2, 3, 1) as a scale and (2, 3, 0) as a position.
    if (count == 2) return {ValueOf<Vec2>(text), property == Property::Scale ? 1 : 0, 0};
    return {ValueOf<Vec3>(text), 0};
}

Vec4 ReadValue(std::string_view text, Track& track) {
    switch (track.property) {
        case Property::Tint: {
            const Color color = ValueOf<Color>(text);
            return {color.r, color.g, color.b, 0};
        }
        case Property::Alpha: return Vec4(ValueOf<float>(text));
        case Property::Active: return Vec4(ValueOf<bool>(text) ? 1.0f : 0.0f);
        case Property::Picture:
            // A key holds numbers only, so the sprite goes into the track's own list and the key
            // keeps its index there: the third picture of a track has the value 2.
            track.sprites.push_back(ValueOf<Asset<Sprite>>(text));
            return Vec4(static_cast<float>(track.sprites.size() - 1));
        default: return ReadPlacement(text, track.property);
    }
}

/// "[time:] value [ease]". A key without a time gets `evenTime`.
Track::Key ReadKey(std::string_view text, float evenTime, Ease ease, Track& track) {
    Track::Key key{evenTime, Vec4(0), ease};
    if (const std::size_t colon = text.find(':'); colon != text.npos) {
        key.time = ValueOf<float>(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    // Blanks at the end must go first, or the last word found below would be empty.
    text = Trim(text);
    // The last word is an ease only if it names one; otherwise it stays part of the value. "0.5:
    // 10 20 OutBack" gives time 0.5, value "10 20" and ease OutBack, while "10 20" keeps both
    // numbers. A single word is always the value, as there is no blank before it.
    if (const std::size_t blank = text.rfind(' '); blank != text.npos) {
        if (const std::optional<Ease> named = FindEase(text.substr(blank + 1))) {
            key.ease = *named;
            text = Trim(text.substr(0, blank));
        }
    }
    key.value = ReadValue(text, track);
    return key;
}

void ReadKeys(std::string_view text, float length, Ease ease, Track& track) {
    const std::vector<std::string_view> items = Split(text, ',');
    // Each of a row of pictures is shown for as long as the others; a movement reaches its last key at the very end.
    const std::size_t steps = Track::IsDiscrete(track.property) ? items.size() : items.size() - 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With a length of 2, four pictures start at 0, 0.5, 1 and 1.5, but four positions fall at
        // 0, 0.67, 1.33 and 2. The first key is set apart because a lone movement key has 0 steps
        // to divide by.
        const float evenTime = i == 0 ? 0 : length * (static_cast<float>(i) / static_cast<float>(steps));
        const Track::Key key = ReadKey(items[i], evenTime, ease, track);
        // Even times go by a key's index and take no account of times written on its neighbours,
        // so a mixed row can fail here. With a length of 0 all even times are 0, and the second
        // such key fails.
        if (i > 0 && key.time <= track.keys.back().time) {
            throw std::runtime_error("the times must rise, and keys without times need the clip's length");
        }
        track.keys.push_back(key);
    }
}

Ease ReadEase(const XmlElement& element, Ease fallback) {
    const std::string* name = element.Find("ease");
    // Empty only when a name was given and not found, which is why the message below can use the
    // name.
    const std::optional<Ease> ease = name ? FindEase(*name) : fallback;
    if (!ease) element.Fail(fmt::format("unknown ease \"{}\"", *name));
    return *ease;
}

}  // namespace

/// Fills a clip from its element.
class ClipReader {
public:
    explicit ClipReader(Clip& clip) : m_clip(clip) {}

    void Describe(Fields& fields) {
        fields("name", m_clip.m_name);
        fields("next", m_clip.m_next);
        fields("length", m_clip.m_length);
        fields("wrap", m_clip.m_wrap);
        fields("event", m_clip.m_events);
    }

    void Read(const XmlElement& root) {
        const Fields fields(*this);
        for (const auto& [name, text] : root.attributes) {
            // The ease is no field of the clip; it is read below and handed on to the tracks.
            if (name != "ease") fields.ReadAttribute(root, name, text, {});
        }
        const Ease ease = ReadEase(root, Ease::Linear);
        for (const XmlElement& child : root.children) {
            if (child.tag == "track") {
                ReadTracks(child, ReadEase(child, ease));
            } else {
                fields.ReadChild(child, {});
            }
        }
        // Stable, so events at the same time keep the order in which they were written.
        // `LastMoment` needs the sorted order too.
        std::ranges::stable_sort(m_clip.m_events, {}, &Clip::Event::time);
        // Without a written length the clip ends with its last key or event: keys up to 1.5 and an
        // event at 2 make it 2 long.
        if (!root.Find("length")) m_clip.m_length = LastMoment();
        // Can fail only for a written length, since a derived one is the last moment itself.
        if (LastMoment() > m_clip.m_length) root.Fail("a key or an event lies past the clip's length");
        m_clip.Seal();
    }

private:
    /// One element holds a track for each property that it names.
    void ReadTracks(const XmlElement& element, Ease ease) {
        const std::string* node = element.Find("node");
        for (const auto& [name, text] : element.attributes) {
            if (name == "node" || name == "ease") continue;
            const TrackKind* kind = std::ranges::find(kTrackKinds, name, &TrackKind::attribute);
            if (kind == std::end(kTrackKinds)) element.Fail(fmt::format("a track has no \"{}\"", name));
            Track track{node ? *node : "", kind->property, kind->isOffset, {}, {}};
            try {
                ReadKeys(text, m_clip.m_length, ease, track);
            } catch (const std::exception& error) {
                // Wraps the error of a single key with the attribute and its whole text, so that
                // the author of the content can find it.
                element.Fail(fmt::format("{}=\"{}\": {}", name, text, error.what()));
            }
            m_clip.m_tracks.push_back(std::move(track));
        }
    }

    float LastMoment() const {
        // Looks only at the last event and the last key of each track, which relies on sorted
        // events and on the rising times that `ReadKeys` enforces.
        float last = m_clip.m_events.empty() ? 0 : m_clip.m_events.back().time;
        for (const Track& track : m_clip.m_tracks) last = std::max(last, track.keys.back().time);
        return last;
    }

    Clip& m_clip;
};

Asset<Clip> Clip::Read(const XmlElement& root) {
    auto clip = std::make_shared<Clip>();
    ClipReader(*clip).Read(root);
    return clip;
}

}  // namespace tide
