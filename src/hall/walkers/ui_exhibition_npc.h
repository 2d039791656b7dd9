#pragma once

#include "engine/scene/component.h"

namespace tide {

/// The walker of a market customer.
class UIExhibitionNPC final : public Component {
public:
    /// The hall removes a walker once this is set.
    bool IsReachToEnd = false;
};

}  // namespace tide
