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
    /// The same as adding the clip alone at full weight, ending the layer and applying, in a pass over less memory.
    void Pose(const Asset<Clip>& clip, float time);

    /// Start bringing what the next pose reads into the cache, channels first and then their nodes, with other work
    /// between the two: a figure poses a dozen nodes that are seldom in the cache, and reading them one by one waits
    /// for each in turn.
    void PrefetchChannels() const;
    void PrefetchNodes() const;

private:
    /// One property of one node: what a pose reads and writes, side by side with the other channels.
    struct Channel {
        /// The node while `m_checkedAt` holds: reading it through `Source::node` would first fetch what tells whether
        /// it lives, from elsewhere in memory.
        Node* live = nullptr;
        Vec4 rest{0};
        Track::Property property = Track::Property::Position;
        bool driven = false;
        bool wasDriven = false;
    };
    /// By channel, what a pose seldom reads.
    struct Source {
        Ref<Node> node;
        /// The component that has the property, where that is not the node.
        Ref<Component> holder;
    };
    /// By channel, for mixing: the pose of the layers ended so far, and the open layer's weighted sum of values, or
    /// for a discrete property its heaviest value.
    struct Mix {
        Vec4 value{0};
        Vec4 sum{0};
        float weight = 0;
        float heaviest = 0;
    };
    /// The most channels that `Pose` works out on the stack.
    static constexpr std::size_t kPosedAtOnce = 32;

    struct Bound {
        /// Its tracks' channels, from here in `m_trackChannels`.
        std::uint32_t first = 0;
        /// No two of its tracks drive one channel.
        bool distinct = true;
    };
    struct Binding {
        Asset<Clip> clip;
        Bound bound;
    };

    /// Brings `Channel::live` up to date when a node has been destroyed since it was last.
    void CheckLive();
    Bound BindingOf(const Asset<Clip>& clip);
    std::uint16_t ChannelOf(const Track& track);
    /// The first time in a frame, starts `value` from the rest pose.
    void TakeHold(Channel& channel, Vec4& value);
    /// What the channel takes from the track's `value`: a rotation comes as the one of its two quaternions nearer to
    /// `nearTo`.
    Vec4 Sample(const Clip& clip, std::size_t track, Vec4 value, const Channel& channel, Vec4 nearTo);
    /// Writes the driven channels' values, and the rest pose of those no longer driven.
    template <class ValueOf>
    void Apply(const ValueOf& valueOf);
    Vec4 Read(std::size_t channel);
    void Write(std::size_t channel, Vec4 value) const;
    /// A picture is mixed as its number in `m_sprites`.
    Vec4 NumberOf(const Asset<Sprite>& sprite);

    // What a pose reads first and together, since it is seldom in the cache.
    std::vector<Channel> m_channels;
    std::vector<std::uint16_t> m_trackChannels;
    /// The count of destroyed nodes when `Channel::live` was last read from `Source::node`.
    std::uint64_t m_checkedAt = 0;
    /// The clip bound last, which a binding keeps alive, and its binding: most players pose one clip for many frames.
    const Clip* m_lastClip = nullptr;
    Bound m_last;

    Ref<Node> m_root;
    std::vector<Source> m_sources;
    std::vector<Mix> m_mixes;
    std::vector<Binding> m_bindings;
    std::vector<Asset<Sprite>> m_sprites;
};

}  // namespace tide
