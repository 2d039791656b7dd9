#pragma once

#include "data/procedures/fsm_manager.h"

namespace tide {

/// The home: the hub over the exhibition hall.
class NodeMain final : public IFsmNode {
public:
    std::string_view Name() const override { return Procedure::kMain; }
    void OnEnter() override;
    void OnHandleMessage(const IEventMessage& message) override;
};

}  // namespace tide
