/*
 * Turns clips into writes on node properties by way of channels, one for each pairing of a node
 * and a property that some bound track drives. `BindingOf` maps a clip's tracks to channel indexes
 * the first time the clip is met, and the channel, source and mix arrays share those indexes.
 * `Add` gathers weighted samples, `EndLayer` folds them into the pose so far, and `Apply` writes
 * the result; `Pose` takes a shorter way to the same end for one clip. `driven` marks a hold taken
 * since the last `Apply`, `wasDriven` one from the round before, and the two decide when the rest
 * pose is read, kept or put back. `CheckLive` has to run before `Channel::live` is followed.
 */
#include "engine/motion/clip_blender.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/prefetch.h"
#include "engine/scene/rect.h"

namespace tide {
namespace {

using Property = Track::Property;

// The scalar goes last here, while the `Quat` constructor in `Write` takes it first.
Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// A bare name is searched for among all descendants, while anything with a slash is followed as a
// path from the root.
Node& FindTarget(Node& root, const std::string& path) {
    if (path.empty()) return root;
    const Ref<Node> node = path.find('/') == path.npos ? root.FindDescendant(path) : root.FindChild(path);
    if (!node) throw std::runtime_error(fmt::format("a track names \"{}\", which is not in \"{}\"", path, root.Path()));
    return *node;
}

template <class T>
Ref<Component> Require(const Node& node) {
    const Ref<T> component = node.Get<T>();
    if (!component) detail::ThrowMissingComponent(node, typeid(T));
    return component;
}

// An alpha belongs to the canvas group where the node has one, and otherwise to its graphic.
// Position, rotation, scale and active live on the node itself, so they get a null holder.
Ref<Component> FindHolder(const Node& node, Property property) {
    if (property == Property::Alpha && node.Get<CanvasGroup>()) return node.Get<CanvasGroup>();
    if (property == Property::Alpha || property == Property::Tint) return Require<Graphic>(node);
    return property == Property::Picture ? Require<Image>(node) : nullptr;
}

}  // namespace

// A clip without weight takes no hold, so a channel that nothing else drives goes back to rest at
// the next `Apply`.
void ClipBlender::Add(const Asset<Clip>& clip, float time, float weight) {
    if (weight <= 0) return;
    // Binding may append channels, so it comes before `m_mixes` is sized and before references
    // into either array are taken.
    const Bound binding = BindingOf(clip);
    CheckLive();
    if (m_mixes.size() < m_channels.size()) m_mixes.resize(m_channels.size());
    const std::size_t tracks = clip->SampledTracks().size();
    for (std::size_t i = 0; i < tracks; ++i) {
        const std::size_t index = m_trackChannels[binding.first + i];
        Channel& channel = m_channels[index];
        Mix& mix = m_mixes[index];
        if (!channel.live) continue;
        TakeHold(channel, mix.value);
        // A rotation is turned towards what this layer has gathered, or towards the layers below
        // if it is the first. Without that, a quaternion and its negative at equal weights would
        // sum to zero.
        const Vec4 value = Sample(*clip, i, clip->SampleTrack(i, time), channel, mix.weight > 0 ? mix.sum : mix.value);
        if (!Track::IsDiscrete(channel.property)) {
            // On equal weights the clip added later wins, and `sum` then holds one plain value
            // instead of a sum.
            mix.sum += value * weight;
        } else if (weight >= mix.heaviest) {
            mix.sum = value;
            mix.heaviest = weight;
        }
        mix.weight += weight;
    }
}

// Weights short of 1 let the layers below show through, and weights above 1 are averaged. Clips at
// 0.25 and 0.5 with a layer weight of 1 give a share of 0.75: the value moves three quarters of
// the way to their weighted mean. A discrete value cannot go part of the way, so it switches from
// a share of one half.
void ClipBlender::EndLayer(float weight) {
    for (std::size_t i = 0; i < m_mixes.size(); ++i) {
        Mix& mix = m_mixes[i];
        // Also keeps the division below from meeting a zero weight.
        if (mix.weight <= 0) continue;
        const float share = std::min(mix.weight, 1.0f) * weight;
        if (!Track::IsDiscrete(m_channels[i].property)) {
            mix.value = glm::mix(mix.value, mix.sum / mix.weight, share);
        } else if (share >= 0.5f) {
            mix.value = mix.sum;
        }
        // Only the open layer is cleared; `value` stays as the base for the next one.
        mix.sum = Vec4(0);
        mix.weight = mix.heaviest = 0;
    }
}

void ClipBlender::Apply() {
    // `Pose` can take hold of channels without growing `m_mixes`, and `Bind` can add channels
    // before any `Add`.
    if (m_mixes.size() < m_channels.size()) m_mixes.resize(m_channels.size());
    Apply([this](std::size_t channel) { return m_mixes[channel].value; });
}

template <class ValueOf>
void ClipBlender::Apply(const ValueOf& valueOf) {
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        // Switching a node on or off runs hooks, which may destroy nodes.
        CheckLive();
        Channel& channel = m_channels[i];
        // A channel let go since the last round gets its rest value written once. After that it is
        // left alone, so other code may change the property, and the next hold reads that as the
        // new rest.
        if (channel.live && (channel.driven || channel.wasDriven)) {
            Write(i, channel.driven ? valueOf(i) : channel.rest);
        }
        channel.wasDriven = std::exchange(channel.driven, false);
    }
}

// Works on the stack and leaves `m_mixes` untouched. It falls back to the general way when two
// tracks of the clip share a channel, or when channels or timelines outnumber the arrays. The
// channels counted are those of every clip bound here, not just this one's.
void ClipBlender::Pose(const Asset<Clip>& clip, float time) {
    const Bound binding = BindingOf(clip);
    // Each is written before it is read: a posed channel's value, and a timeline's moment.
    union Value {
        Value() {}
        Vec4 value;
    };
    std::array<Value, kPosedAtOnce> values;
    std::array<Clip::Moment, kPosedAtOnce> moments;
    // `posed` keeps one bit per channel.
    static_assert(kPosedAtOnce <= 32);
    std::uint32_t posed = 0;
    if (!binding.distinct || m_channels.size() > values.size() || clip->TimelineCount() > moments.size()) {
        Add(clip, time, 1);
        EndLayer(1);
        return Apply();
    }
    // Where a pose failed before its end, a channel is still held, and its last value is what mixing keeps.
    const auto heldValue = [this](std::size_t channel) {
        return channel < m_mixes.size() ? m_mixes[channel].value : m_channels[channel].rest;
    };
    CheckLive();
    clip->Locate(time, moments.data());
    const std::size_t tracks = clip->SampledTracks().size();
    for (std::size_t i = 0; i < tracks; ++i) {
        const std::size_t index = m_trackChannels[binding.first + i];
        Channel& channel = m_channels[index];
        if (!channel.live) continue;
        Vec4& pose = values[index].value;
        // Either this line or `TakeHold` fills `pose`: a channel already held keeps its value, and
        // one newly held starts from rest.
        if (channel.driven) pose = heldValue(index);
        TakeHold(channel, pose);
        posed |= 1u << index;
        const Vec4 value = Sample(*clip, i, clip->SampleTrack(i, moments.data()), channel, pose);
        // Exactly what `Add` at weight 1 and `EndLayer(1)` make of it, to the sign of a zero.
        constexpr float kWhole = 1;
        if (!Track::IsDiscrete(channel.property)) {
            pose = glm::mix(pose, (Vec4(0) + value * kWhole) / kWhole, kWhole);
        } else {
            pose = value;
        }
    }
    Apply(
        [&](std::size_t channel) { return (posed >> channel & 1) != 0 ? values[channel].value : heldValue(channel); });
}

void ClipBlender::PrefetchChannels() const {
    PrefetchBytes(m_channels.data(), m_channels.size() * sizeof(Channel));
    PrefetchBytes(m_trackChannels.data(), m_trackChannels.size() * sizeof(std::uint16_t));
    // Once a node has been destroyed, the next `CheckLive` reads every source, so those are
    // fetched as well.
    if (m_checkedAt == Node::Destructions()) return;
    for (const Source& source : m_sources) source.node.Prefetch();
}

void ClipBlender::PrefetchNodes() const {
    // `live` may dangle after a destruction, so the nodes are then reached through their refs.
    const bool live = m_checkedAt == Node::Destructions();
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        if (const Node* node = live ? m_channels[i].live : m_sources[i].node.Get()) node->PrefetchPlacement();
    }
}

void ClipBlender::CheckLive() {
    if (m_checkedAt == Node::Destructions()) return;
    for (std::size_t i = 0; i < m_channels.size(); ++i) m_channels[i].live = m_sources[i].node.Get();
    m_checkedAt = Node::Destructions();
}

ClipBlender::Bound ClipBlender::BindingOf(const Asset<Clip>& clip) {
    if (clip.get() == m_lastClip) return m_last;
    auto found = std::ranges::find(m_bindings, clip, &Binding::clip);
    if (found == m_bindings.end()) {
        // An index and not a pointer, since later clips make `m_trackChannels` grow.
        Bound bound{static_cast<std::uint32_t>(m_trackChannels.size())};
        for (const Track& track : clip->Tracks()) {
            const std::uint16_t channel = ChannelOf(track);
            const auto tracked = m_trackChannels.begin() + bound.first;
            // Compares only with this clip's earlier tracks; sharing a channel with another clip
            // is what lets the two mix.
            bound.distinct =
                bound.distinct && std::find(tracked, m_trackChannels.end(), channel) == m_trackChannels.end();
            m_trackChannels.push_back(channel);
        }
        // Recorded only once each track has its channel, so a clip whose binding throws is bound
        // afresh on the next call.
        found = m_bindings.insert(m_bindings.end(), {clip, bound});
    }
    m_lastClip = clip.get();
    m_last = found->bound;
    return m_last;
}

std::uint16_t ClipBlender::ChannelOf(const Track& track) {
    Node& node = FindTarget(*m_root, track.node);
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        // Goes by the ref because `live` may be out of date while binding.
        if (m_sources[i].node.Get() == &node && m_channels[i].property == track.property) {
            return static_cast<std::uint16_t>(i);
        }
    }
    // The last index that fits is 65535, so the check passes at 65535 channels and throws at
    // 65536.
    if (m_channels.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::runtime_error(fmt::format("\"{}\" has too many tracks", m_root->Path()));
    }
    // `FindHolder` may throw, and does so before either array grows, which keeps the two in step.
    m_sources.push_back({.node = node, .holder = FindHolder(node, track.property)});
    m_channels.push_back({.live = &node, .property = track.property});
    return static_cast<std::uint16_t>(m_channels.size() - 1);
}

// A channel held in the round before keeps its stored rest, because the node now shows the posed
// value. If an alpha rests at 1 and a clip poses it to 0.25, reading it again would make 0.25 the
// new rest.
void ClipBlender::TakeHold(Channel& channel, Vec4& value) {
    if (std::exchange(channel.driven, true)) return;
    // The index comes from the address, so `channel` must be an element of `m_channels`.
    if (!channel.wasDriven) channel.rest = Read(static_cast<std::size_t>(&channel - m_channels.data()));
    value = channel.rest;
}

// An offset counts from rest: a rest position of (2, 0, 0) and a key of (1, 0, 0) give (3, 0, 0).
// A picture's key is an index into its own track's sprites, so it is changed to a number that
// means the same sprite for every clip.
Vec4 ClipBlender::Sample(const Clip& clip, std::size_t track, Vec4 value, const Channel& channel, Vec4 nearTo) {
    const Clip::Sampled& sampled = clip.SampledTracks()[track];
    if (sampled.property == Property::Picture) {
        return NumberOf(clip.Tracks()[track].sprites[static_cast<std::size_t>(value.x)]);
    }
    if (sampled.property != Property::Rotation) return sampled.isOffset ? channel.rest + value : value;
    // A quaternion and its negative are one rotation, but only the nearer of the two mixes the short way round.
    const Vec4 rotation = Pack(FromEuler(Vec3(value)));
    return glm::dot(rotation, nearTo) < 0 ? -rotation : rotation;
}

Vec4 ClipBlender::Read(std::size_t index) {
    const Channel& channel = m_channels[index];
    // Only a graphic's property reads the sources, which lie apart.
    const auto holder = [&]() -> const Ref<Component>& { return m_sources[index].holder; };
    const Node& node = *channel.live;
    switch (channel.property) {
        case Property::Position:
            if (node.RectOrNull()) return {node.AnchoredPosition(), node.LocalPosition().z, 0};
            return {node.LocalPosition(), 0};
        case Property::Rotation: return Pack(node.LocalRotation());
        case Property::Scale: return {node.LocalScale(), 0};
        case Property::Tint: {
            const Color color = holder().As<Graphic>()->GetColor();
            // Alpha is left out, as it has a channel of its own.
            return {color.r, color.g, color.b, 0};
        }
        case Property::Alpha:
            if (const auto group = holder().As<CanvasGroup>()) return Vec4(group->Alpha());
            return Vec4(holder().As<Graphic>()->Alpha());
        case Property::Active: return Vec4(node.IsActive() ? 1.0f : 0.0f);
        case Property::Picture: return NumberOf(holder().As<Image>()->GetSprite());
    }
    return Vec4(0);
}

void ClipBlender::Write(std::size_t index, Vec4 value) const {
    const Channel& channel = m_channels[index];
    // Only a graphic's property reads the sources, which lie apart.
    const auto holder = [&]() -> const Ref<Component>& { return m_sources[index].holder; };
    Node& node = *channel.live;
    switch (channel.property) {
        case Property::Position:
            // As the rect would set it, without reading the rect.
            if (node.RectOrNull()) return node.SetAnchoredPosition(Vec2(value));
            return node.SetLocalPosition(Vec3(value));
        // Mixing quaternions by component shortens them: halfway between no turn and a quarter
        // turn the length is about 0.92.
        case Property::Rotation: return node.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Property::Scale: return node.SetLocalScale(Vec3(value));
        case Property::Tint: {
            const Ref<Graphic> graphic = holder().As<Graphic>();
            // Takes the graphic's present alpha, so that a tint does not undo an alpha track.
            return graphic->SetColor({value.r, value.g, value.b, graphic->Alpha()});
        }
        case Property::Alpha:
            if (const auto group = holder().As<CanvasGroup>()) return group->SetAlpha(value.x);
            return holder().As<Graphic>()->SetAlpha(value.x);
        case Property::Active: return node.SetActive(value.x != 0);
        case Property::Picture: return holder().As<Image>()->SetSprite(m_sprites[static_cast<std::size_t>(value.x)]);
    }
}

// Sprites are only ever appended, so a number held in a mix or a rest value stays good. With two
// sprites known, a third gets number 2.
Vec4 ClipBlender::NumberOf(const Asset<Sprite>& sprite) {
    const auto number = std::ranges::find(m_sprites, sprite) - m_sprites.begin();
    if (number == std::ssize(m_sprites)) m_sprites.push_back(sprite);
    return Vec4(static_cast<float>(number));
}

}  // namespace tide
