/*
 * Lets a model's clips be played and queried by name, while the playable that does the work stays
 * hidden from code that includes this header.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace tide {

// A forward declaration is enough for the unique_ptr below, as long as the constructor and
// destructor are defined in the source file.
class AnimPlayable;
class AnimState;

/// One clip of a model, on its layer.
struct AnimationWrapper {
    int Layer = 0;
    Wrap Mode = Wrap::Once;
    Asset<tide::Clip> Clip;

    void Describe(Fields& fields);
};

/// Plays a model's named clips with cross-fades. Each clip is known by its own name.
class AnimBehaviour final : public Component {
public:
    AnimBehaviour();
    ~AnimBehaviour() override;

    void Play(std::string_view name, float fadeLength = 0.25f);
    void Stop(std::string_view name);
    Ref<AnimState> GetState(std::string_view name) const;
    bool IsPlaying(std::string_view name) const;
    bool IsContains(std::string_view name) const;

    bool PlayAutomatically() const { return m_playAutomatically; }
    // The flag is read in OnEnable, so a change takes effect the next time the component is
    // enabled.
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }
    bool AnimatePhysics() const { return m_animatePhysics; }
    void SetAnimatePhysics(bool physics) { m_animatePhysics = physics; }

    void Describe(Fields& fields) override;

    // OnAwake adds these to the playable, so entries put in later cannot be played by name. Their
    // order decides which clip starts automatically.
    std::vector<AnimationWrapper> m_animations;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    std::unique_ptr<AnimPlayable> m_animPlayable;
    bool m_playAutomatically = true;
    bool m_animatePhysics = false;
};

}  // namespace tide
