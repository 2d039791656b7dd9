#pragma once

#include "engine/scene/component.h"

namespace tide {

/// The worker-posting panel of a hall block. For now it only knows its block; posting a worker comes with the staff.
class UISend final : public Component {
public:
    void SetData(int blockID) { m_blockID = blockID; }
    void UpdateSendDetail() {}
    void PrepareToGuide() {}
    int BlockID() const { return m_blockID; }

private:
    int m_blockID = 0;
};

}  // namespace tide
