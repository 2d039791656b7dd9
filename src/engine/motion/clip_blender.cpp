#include "engine/motion/clip_blender.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/rect.h"

namespace tide {
namespace {

using Property = Track::Property;

Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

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

Ref<Component> FindHolder(const Node& node, Property property) {
    if (property == Property::Alpha && node.Get<CanvasGroup>()) return node.Get<CanvasGroup>();
    if (property == Property::Alpha || property == Property::Tint) return Require<Graphic>(node);
    return property == Property::Picture ? Require<Image>(node) : nullptr;
}

}  // namespace

void ClipBlender::Add(const Asset<Clip>& clip, float time, float weight) {
    if (weight <= 0) return;
    const Binding& binding = BindingOf(clip);
    CheckLive();
    for (std::size_t i = 0; i < binding.channels.size(); ++i) {
        Channel& channel = m_channels[binding.channels[i]];
        if (!channel.live) continue;
        TakeHold(channel);
        const Vec4 value = Sample(clip->Tracks()[i], time, channel);
        if (!Track::IsDiscrete(channel.property)) {
            channel.sum += value * weight;
        } else if (weight >= channel.heaviest) {
            channel.sum = value;
            channel.heaviest = weight;
        }
        channel.weight += weight;
    }
}

void ClipBlender::EndLayer(float weight) {
    for (Channel& channel : m_channels) {
        if (channel.weight <= 0) continue;
        const float share = std::min(channel.weight, 1.0f) * weight;
        if (!Track::IsDiscrete(channel.property)) {
            channel.value = glm::mix(channel.value, channel.sum / channel.weight, share);
        } else if (share >= 0.5f) {
            channel.value = channel.sum;
        }
        channel.sum = Vec4(0);
        channel.weight = channel.heaviest = 0;
    }
}

void ClipBlender::Apply() {
    for (Channel& channel : m_channels) {
        // Switching a node on or off runs hooks, which may destroy nodes.
        CheckLive();
        if (channel.live && (channel.driven || channel.wasDriven)) {
            Write(channel, channel.driven ? channel.value : channel.rest);
        }
        channel.wasDriven = std::exchange(channel.driven, false);
    }
}

void ClipBlender::PrefetchChannels() const {
    if (m_checkedAt == Node::Destructions()) return;
    for (const Channel& channel : m_channels) channel.node.Prefetch();
}

void ClipBlender::PrefetchNodes() const {
    for (const Channel& channel : m_channels) {
        if (const Node* node = m_checkedAt == Node::Destructions() ? channel.live : channel.node.Get()) {
            node->PrefetchPlacement();
        }
    }
}

void ClipBlender::PrefetchRects() const {
    for (const Channel& channel : m_channels) {
        if (const Node* node = m_checkedAt == Node::Destructions() ? channel.live : channel.node.Get()) {
            node->PrefetchRect();
        }
    }
}

void ClipBlender::CheckLive() {
    if (m_checkedAt == Node::Destructions()) return;
    for (Channel& channel : m_channels) channel.live = channel.node.Get();
    m_checkedAt = Node::Destructions();
}

const ClipBlender::Binding& ClipBlender::BindingOf(const Asset<Clip>& clip) {
    const auto found = std::ranges::find(m_bindings, clip, &Binding::clip);
    if (found != m_bindings.end()) return *found;
    Binding binding{clip, {}};
    for (const Track& track : clip->Tracks()) binding.channels.push_back(ChannelOf(track));
    return m_bindings.emplace_back(std::move(binding));
}

std::size_t ClipBlender::ChannelOf(const Track& track) {
    Node& node = FindTarget(*m_root, track.node);
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        if (m_channels[i].node.Get() == &node && m_channels[i].property == track.property) return i;
    }
    m_channels.push_back(
        {.node = node, .live = &node, .property = track.property, .holder = FindHolder(node, track.property)});
    return m_channels.size() - 1;
}

void ClipBlender::TakeHold(Channel& channel) {
    if (std::exchange(channel.driven, true)) return;
    if (!channel.wasDriven) channel.rest = Read(channel);
    channel.value = channel.rest;
}

Vec4 ClipBlender::Sample(const Track& track, float time, const Channel& channel) {
    const Vec4 value = track.Sample(time);
    if (track.property == Property::Picture) return NumberOf(track.sprites[static_cast<std::size_t>(value.x)]);
    if (track.property != Property::Rotation) return track.isOffset ? channel.rest + value : value;
    // A quaternion and its negative are one rotation, but only the nearer of the two mixes the short way round.
    const Vec4 rotation = Pack(FromEuler(Vec3(value)));
    return glm::dot(rotation, channel.weight > 0 ? channel.sum : channel.value) < 0 ? -rotation : rotation;
}

Vec4 ClipBlender::Read(const Channel& channel) {
    const Node& node = *channel.live;
    switch (channel.property) {
        case Property::Position:
            if (const Rect* rect = node.RectOrNull()) return {rect->AnchoredPosition(), node.LocalPosition().z, 0};
            return {node.LocalPosition(), 0};
        case Property::Rotation: return Pack(node.LocalRotation());
        case Property::Scale: return {node.LocalScale(), 0};
        case Property::Tint: {
            const Color color = channel.holder.As<Graphic>()->GetColor();
            return {color.r, color.g, color.b, 0};
        }
        case Property::Alpha:
            if (const auto group = channel.holder.As<CanvasGroup>()) return Vec4(group->Alpha());
            return Vec4(channel.holder.As<Graphic>()->Alpha());
        case Property::Active: return Vec4(node.IsActive() ? 1.0f : 0.0f);
        case Property::Picture: return NumberOf(channel.holder.As<Image>()->GetSprite());
    }
    return Vec4(0);
}

void ClipBlender::Write(const Channel& channel, Vec4 value) const {
    Node& node = *channel.live;
    switch (channel.property) {
        case Property::Position:
            if (Rect* rect = node.RectOrNull()) return rect->SetAnchoredPosition(Vec2(value));
            return node.SetLocalPosition(Vec3(value));
        case Property::Rotation: return node.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Property::Scale: return node.SetLocalScale(Vec3(value));
        case Property::Tint: {
            const Ref<Graphic> graphic = channel.holder.As<Graphic>();
            return graphic->SetColor({value.r, value.g, value.b, graphic->Alpha()});
        }
        case Property::Alpha:
            if (const auto group = channel.holder.As<CanvasGroup>()) return group->SetAlpha(value.x);
            return channel.holder.As<Graphic>()->SetAlpha(value.x);
        case Property::Active: return node.SetActive(value.x != 0);
        case Property::Picture:
            return channel.holder.As<Image>()->SetSprite(m_sprites[static_cast<std::size_t>(value.x)]);
    }
}

Vec4 ClipBlender::NumberOf(const Asset<Sprite>& sprite) {
    const auto number = std::ranges::find(m_sprites, sprite) - m_sprites.begin();
    if (number == std::ssize(m_sprites)) m_sprites.push_back(sprite);
    return Vec4(static_cast<float>(number));
}

}  // namespace tide
