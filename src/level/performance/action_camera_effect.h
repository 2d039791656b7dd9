#pragma once

#include "level/performance/action_node.h"

namespace tide {

class PostProcessExample;

/// Dissolves the level camera's picture from clear to full over the step's time, then switches the filter off. A
/// camera without the filter has nothing to dissolve, and the node finishes at once.
class ActionCameraEffect final : public ActionNode {
public:
    ActionCameraEffect(SimpleDirector& director, float time);

    void OnEnter() override;

private:
    void Apply(float amount);
    void Finish();

    float m_lastTime;
    float m_timer = 0;
    Ref<PostProcessExample> m_effect;
};

}  // namespace tide
