#pragma once

#include "engine/core/maths.h"

namespace tide {

class Spotlight;

/// The hole of one guide step, in screen pixels.
class Guidance {
public:
    virtual ~Guidance() = default;

    /// Fits it round the target's box.
    void RefreshMask(const Box2& targetBox) { m_box = targetBox; }
    Vec2 Center() const { return m_box.Center(); }
    virtual bool IsInActiveArea(Vec2 screenPosition) const = 0;
    /// Cuts it into the mask, wider by so many pixels all round.
    virtual void CutInto(Spotlight& mask, float widening) const = 0;

protected:
    Vec2 HalfSize() const { return m_box.Size() * 0.5f; }

private:
    Box2 m_box;
};

/// A circle as wide as the target's longer side.
class CircleGuidanceController final : public Guidance {
public:
    bool IsInActiveArea(Vec2 screenPosition) const override;
    void CutInto(Spotlight& mask, float widening) const override;

private:
    float Radius() const { return std::max(HalfSize().x, HalfSize().y); }
};

class RectGuidanceController final : public Guidance {
public:
    bool IsInActiveArea(Vec2 screenPosition) const override;
    void CutInto(Spotlight& mask, float widening) const override;
};

}  // namespace tide
