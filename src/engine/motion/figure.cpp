/*
 * Mirrors a figure and tells whether it can be seen, by testing a remembered canvas box. Two
 * change counts keep that memory fresh: one for the box and one for the slower search for the
 * canvas.
 */
#include "engine/motion/figure.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(Figure);

void Figure::SetFlipped(bool flipped) {
    // Multiplying keeps the size of the scale; the test keeps a repeated call from flipping it
    // back.
    if (flipped != IsFlipped()) GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
}

bool Figure::IsSeen() const {
    // Only the nearest canvas with a reach, which is quick to ask, and the one that hides most figures.
    if (const std::uint64_t reshapes = Rect::Reshapes(); m_reachBoxAt != reshapes) KeepReach(reshapes);
    // Without such a canvas the figure counts as seen.
    return !m_reachNode || !Canvas::IsOffScreen(m_reachBox, *m_reachNode, *m_reachRoot);
}

void Figure::KeepReach(std::uint64_t reshapes) const {
    const std::uint64_t shape = Node::ShapeChanges();
    // Reached only when `Rect::Reshapes` has moved, so a change of the trees alone does not start
    // a new search.
    if (m_reachSoughtAt != shape) {
        const Canvas* found = nullptr;
        for (const Node* node = &GetNode(); node && !found; node = node->ParentNode()) {
            for (const auto& component : node->Components()) {
                const Canvas* canvas = component->AsCanvas();
                if (canvas && canvas->HasReach()) {
                    found = canvas;
                    break;
                }
            }
        }
        m_reachNode = found ? &found->GetNode() : nullptr;
        m_reachRoot = found ? &found->Root() : nullptr;
        m_reachCanvas = found;
        m_reachSoughtAt = shape;
    }
    if (m_reachCanvas) m_reachBox = m_reachCanvas->ReachBox();
    m_reachBoxAt = reshapes;
}

bool Figure::IsFlipped() const {
    return GetNode().LocalScale().x < 0;
}

}  // namespace tide
