#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Sits on the model of a tree that can be shaken. So far it only tells the camera where to look at the tree.
class ShakeTree final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Placed for a tree of scale 1: the camera looks at where it would be without the tree's scale.
    Ref<Node> m_cameraPoint;
};

}  // namespace tide
