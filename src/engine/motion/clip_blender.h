#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/motion/clip.h"

namespace tide {

/// Mixes moments of clips into one pose of a tree of nodes. Each frame: `Add` the clips of the lowest layer,
/// `EndLayer`, the same for each layer above, then `Apply`. Weight that is missing to 1 goes to the layers below and in
/// the end to the rest pose: what a property was before any clip took hold of it, and is again once none does.
class ClipBlender {
public:
    explicit ClipBlender(Ref<Node> root) : m_root(std::move(root)) {}

    /// Throws when a track names a node or needs a component that is not there. `Add` binds by itself.
    void Bind(const Asset<Clip>& clip) { BindingOf(clip); }

    /// `time` lies within the clip.
    void Add(const Asset<Clip>& clip, float time, float weight);
    void EndLayer(float weight);
    void Apply();

    /// Start bringing what the next pose reads into the cache, channels first and then their nodes, with other work
    /// between the two: a figure poses a dozen nodes that are seldom in the cache, and reading them one by one waits
    /// for each in turn.
    void PrefetchChannels() const;
    void PrefetchNodes() const;
    void PrefetchRects() const;

private:
    /// One property of one node.
    struct Channel {
        Ref<Node> node;
        /// The node while `m_checkedAt` holds: reading it through `node` would first fetch what tells whether it
        /// lives, from elsewhere in memory.
        Node* live = nullptr;
        Track::Property property;
        /// The component that has the property, where that is not the node.
        Ref<Component> holder;
        Vec4 rest{0};
        /// The pose of the layers ended so far.
        Vec4 value{0};
        /// The open layer: the weighted sum of its values, or for a discrete property the heaviest value.
        Vec4 sum{0};
        float weight = 0;
        float heaviest = 0;
        bool driven = false;
        bool wasDriven = false;
    };

    struct Binding {
        Asset<Clip> clip;
        /// By track.
        std::vector<std::size_t> channels;
    };

    /// Brings `Channel::live` up to date when a node has been destroyed since it was last.
    void CheckLive();
    const Binding& BindingOf(const Asset<Clip>& clip);
    std::size_t ChannelOf(const Track& track);
    void TakeHold(Channel& channel);
    Vec4 Sample(const Track& track, float time, const Channel& channel);
    Vec4 Read(const Channel& channel);
    void Write(const Channel& channel, Vec4 value) const;
    /// A picture is mixed as its number in `m_sprites`.
    Vec4 NumberOf(const Asset<Sprite>& sprite);

    Ref<Node> m_root;
    std::vector<Channel> m_channels;
    std::vector<Binding> m_bindings;
    std::vector<Asset<Sprite>> m_sprites;
    /// The count of destroyed nodes when `Channel::live` was last read from `Channel::node`.
    std::uint64_t m_checkedAt = 0;
};

}  // namespace tide
