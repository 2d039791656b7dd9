#pragma once

#include "data/procedures/fsm_manager.h"

namespace tide {

/// Packing the finds into the bag, after a level.
class NodePack final : public IFsmNode {
public:
    std::string_view Name() const override { return Procedure::kPack; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnHandleMessage(const IEventMessage& message) override;
};

}  // namespace tide
