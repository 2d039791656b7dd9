#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Named places on a model: where the left hand goes, where a pincer holds it and where its trail sits.
class ModelPoint final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Node> LeftHandPoint;
    Ref<Node> CatchedPoint;
    Ref<Node> TrailPoint;
};

}  // namespace tide
