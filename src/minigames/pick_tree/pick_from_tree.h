#pragma once

#include "engine/scene/component.h"

namespace tide {

/// On a tree with hanging items: which tree of the level it is.
class PickFromTree final : public Component {
public:
    void Init(int poolId, int objectId) {
        m_poolId = poolId;
        m_objectId = objectId;
    }
    int PoolId() const { return m_poolId; }
    int ObjectId() const { return m_objectId; }

private:
    int m_poolId = 0;
    int m_objectId = 0;
};

}  // namespace tide
