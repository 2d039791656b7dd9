#pragma once

#include "data/procedures/fsm_manager.h"

namespace tide {

/// The start of play: builds the UI root and the tips overlay, waits for the publisher's SDK and the login, and then
/// goes to the first level or, once that is passed, to the home.
class NodeInit final : public IFsmNode {
public:
    std::string_view Name() const override { return Procedure::kInit; }
    void OnEnter() override;
};

}  // namespace tide
