#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Labels an authored object with the item that it shows.
class ItemInformation final : public Component {
public:
    void Describe(Fields& fields) override;

    int m_itemID = 0;
};

}  // namespace tide
