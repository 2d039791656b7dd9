#include "engine/motion/clip.h"

#include <algorithm>
#include <cmath>

namespace tide {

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
    clips.push_back(Clip::Read(element));
}

}  // namespace tide
