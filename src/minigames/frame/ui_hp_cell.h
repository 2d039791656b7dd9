#pragma once

#include "engine/scene/component.h"

namespace tide {

class Image;

/// One cell of a mini-game's power bar: a filled image that shows how much of one cell's power is left.
class UIHPCell final : public Component {
public:
    /// Sets the fill at once.
    void InitHPValue(float value);
    /// Tweens the fill to the value over half a second. The value is not clamped: the image clamps every step.
    void RefreshHP(float value);

    float Value() const;

    void Describe(Fields& fields) override;

private:
    void OnRead() override;

    Ref<Image> m_hpImage;
};

}  // namespace tide
