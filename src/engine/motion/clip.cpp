#include "engine/motion/clip.h"

#include <algorithm>
#include <cmath>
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
    if (wrap == Wrap::Loop) return static_cast<float>(std::fmod(time, length));
    if (wrap == Wrap::PingPong) return length - std::abs(static_cast<float>(std::fmod(time, 2 * length)) - length);
    return std::min(static_cast<float>(time), length);
}

Vec4 Track::SampleKeys(std::span<const Key> keys, bool discrete, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || discrete) return last.value;
    return last.value + (next->value - last.value) * ApplyEase(next->ease, InverseLerp(last.time, next->time, time));
}

void Clip::Seal() {
    m_sampled.clear();
    m_keys.clear();
    for (const Track& track : m_tracks) {
        m_sampled.push_back({static_cast<std::uint32_t>(m_keys.size()), static_cast<std::uint32_t>(track.keys.size()),
                             track.property, track.isOffset});
        m_keys.insert(m_keys.end(), track.keys.begin(), track.keys.end());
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
    if (Asset<Clip> known = entry.lock()) return clips.push_back(std::move(known));
    Asset<Clip> clip = Clip::Read(element);
    entry = clip;
    clips.push_back(std::move(clip));
    if (read.byText.size() >= read.pruneAt) {
        std::erase_if(read.byText, [](const auto& known) { return known.second.expired(); });
        read.pruneAt = std::max<std::size_t>(64, 2 * read.byText.size());
    }
}

}  // namespace tide
