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

Vec4 Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || IsDiscrete(property)) return last.value;
    return last.value + (next->value - last.value) * ApplyEase(next->ease, InverseLerp(last.time, next->time, time));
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
