#pragma once

#include <optional>

#include "engine/canvas/canvas_component.h"
#include "engine/core/maths.h"

namespace tide {

class Brush;

/// Base of everything drawn on a canvas. It takes pointer hits anywhere in its rect, however clear it is, unless told
/// not to. A plain `Graphic` draws nothing, so it serves as an invisible area that catches or blocks touches.
class Graphic : public CanvasComponent {
public:
    const Graphic* AsGraphic() const final { return this; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    bool TakesHits() const { return m_takesHits; }
    void SetTakesHits(bool takesHits) { m_takesHits = takesHits; }

    /// Drawn without colour, as for something locked.
    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { m_grey = grey; }

    /// Called each time the canvas is drawn, which may be never: it must change nothing that the game can see.
    virtual void Paint(const Brush&) const {}
    /// What the brush multiplies all colours by. Override it to keep some shapes from taking the graphic's colour.
    virtual Color Tint() const { return m_color; }
    /// A local box that holds all it paints, if it knows one; it is then skipped while clipped or off screen.
    virtual std::optional<Box2> PaintBounds() const { return std::nullopt; }

    void Describe(Fields& fields) override;

private:
    Color m_color = kWhite;
    bool m_takesHits = true;
    bool m_grey = false;
};

}  // namespace tide
