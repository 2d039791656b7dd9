#pragma once

#include "engine/scene/component.h"
#include "minigames/insect/qte_area_tap_so.h"

namespace tide {

class Image;
class Particles;

/// One target stretch drawn on the tap-timing bar, with the bursts that answer a hit or a miss on it.
class UIQTETapAreaItem final : public Component {
public:
    /// Extra width on each side of the drawn stretch, so that a hit at its very edge looks like one.
    static constexpr float BOARDER = 10;

    void Init(int roundIdx, const QTEAreaTap::TapArea& area, float barWidth);
    void Show();
    void Hide();
    /// -1 while the cursor has not reached the stretch, 0 inside it (edges included), 1 once it has passed.
    int CompareTo(float position, bool reversed) const;
    void ShowHitOrMissEffect(bool hit);
    static void PlayParticle(const Ref<Particles>& particle);

    int RoundIdx() const { return _roundIdx; }
    const QTEAreaTap::TapArea& Area() const { return _area; }

    void Describe(Fields& fields) override;

protected:
    bool NeedsRect() const override { return true; }

private:
    Ref<Image> _areaImage;
    Ref<Particles> _perfectParticle;
    Ref<Particles> _missParticle;
    Ref<Particles> _hitParticle;
    int _roundIdx = 0;
    QTEAreaTap::TapArea _area;
};

}  // namespace tide
