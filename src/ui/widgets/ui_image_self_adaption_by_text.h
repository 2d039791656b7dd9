#pragma once

#include "engine/scene/component.h"

namespace tide {

class Text;

/// Widens its node, each time it is shown, to hold a text and the room in front of it.
class UIImageSelfAdaptionByText final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnRead() override;
    void OnEnable() override;

    Ref<Text> m_text;
    /// The room after the text is that before it divided by this.
    float m_fGap = 1;
};

}  // namespace tide
