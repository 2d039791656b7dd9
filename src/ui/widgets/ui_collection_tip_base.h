#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tide {

class Image;

/// Base of the small panels that pop up inside a window: a content block that grows from nothing over a dimming
/// background. Whoever owns one shows its node and then opens it; it hides itself.
class UICollectionTipBase : public Component {
public:
    /// Runs on every close, until it is replaced.
    Callback<> CloseAction;

    void Describe(Fields& fields) override;

protected:
    void OpenAnim();
    void CloseBase() const { CloseAction(); }
    /// The usual close: the action, and then out of sight.
    void CloseAndHide();

    Ref<Node> content;
    Ref<Image> bg;

private:
    Curve m_customCurve = Curve::Parse("0 0, 0.7 1.08, 1 1 0");
    float m_animationTime = 1;
};

}  // namespace tide
