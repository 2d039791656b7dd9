#pragma once

#include <string>

#include "level/performance/action_node.h"

namespace tide {

/// Plays one sound under "Audio/UI/" and finishes at once.
class ActionAudio final : public ActionNode {
public:
    ActionAudio(SimpleDirector& director, std::string soundName);

    void OnEnter() override;

private:
    std::string m_soundName;
};

}  // namespace tide
