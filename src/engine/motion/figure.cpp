#include "engine/motion/figure.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"

namespace tide {

TIDE_COMPONENT(Figure);

void Figure::SetFlipped(bool flipped) {
    if (flipped != IsFlipped()) GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
}

bool Figure::IsSeen() const {
    // Only the nearest canvas with a reach, which is quick to ask, and the one that hides most figures.
    const std::uint64_t shape = Node::ShapeChanges();
    if (m_reachSoughtAt != shape) {
        m_reachCanvas = nullptr;
        for (const Node* node = &GetNode(); node && !m_reachCanvas; node = node->ParentNode()) {
            for (const auto& component : node->Components()) {
                const Canvas* canvas = component->AsCanvas();
                if (canvas && canvas->HasReach()) {
                    m_reachCanvas = canvas;
                    break;
                }
            }
        }
        m_reachRoot = m_reachCanvas ? &m_reachCanvas->Root() : nullptr;
        m_reachSoughtAt = shape;
    }
    return !m_reachCanvas || !m_reachCanvas->IsOutOfReachUnder(*m_reachRoot);
}

bool Figure::IsFlipped() const {
    return GetNode().LocalScale().x < 0;
}

}  // namespace tide
