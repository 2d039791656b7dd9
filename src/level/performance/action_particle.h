#pragma once

#include <string>

#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

/// Shows a particle at the object, or on it, or gives back every copy of one that the performance shows. It finishes
/// at once; a particle whose copy is still loading takes its place when it arrives, unless it was given back first.
class ActionParticle final : public ActionNode {
public:
    ActionParticle(SimpleDirector& director, std::string name, bool isFollow, Vec3 offset, bool isRemove);

    void OnEnter() override;

private:
    std::string m_name;
    bool m_isFollow;
    Vec3 m_offset;
    bool m_isRemove;
};

}  // namespace tide
