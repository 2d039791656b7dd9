#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip_blender.h"
#include "framework/animation/anim_mixer.h"

namespace tide {

/// Plays named clips on a model, in layers and with cross-fades; a higher layer covers the lower ones where its clips
/// have tracks. Its owner moves it on by hand, once a frame. It calls none of the clips' events.
class AnimPlayable {
public:
    /// The tracks' paths start at the animator's node.
    void Create(Ref<Node> animator);
    void Destroy();
    void PlayGraph() { m_stopped = false; }
    void StopGraph() { m_stopped = true; }
    /// Poses the model and then moves the fades on, so a change of weight shows in the next update.
    void Update(float deltaTime);

    /// False, with a warning, when the name is taken. Throws when the clip does not fit the model.
    bool AddAnimation(const std::string& name, const Asset<Clip>& clip, int layer);
    bool RemoveAnimation(std::string_view name);

    void Play(std::string_view name, float fadeLength);
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsContains(std::string_view name) const { return bool(GetAnimState(name)); }
    Ref<AnimState> GetAnimState(std::string_view name) const;

private:
    std::optional<ClipBlender> m_pose;
    AnimNode m_root;
    /// By layer.
    std::map<int, AnimMixer> m_mixers;
    std::vector<std::unique_ptr<AnimState>> m_states;
    bool m_stopped = false;
};

}  // namespace tide
