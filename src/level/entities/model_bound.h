#pragma once

#include "engine/scene/component.h"

namespace tide {

/// The magnifier's mark on a pickable model.
class ModelBound final : public Component {
public:
    bool IsShow() const { return m_isShow; }
    void SetShow(bool shown) { m_isShow = shown; }

private:
    bool m_isShow = false;
};

}  // namespace tide
