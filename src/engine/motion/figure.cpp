#include "engine/motion/figure.h"

#include "engine/canvas/canvas.h"

namespace tide {

TIDE_COMPONENT(Figure);

void Figure::SetFlipped(bool flipped) {
    if (flipped != IsFlipped()) GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
}

void Figure::OnEnable() {
    ClipPlayer::OnEnable();
    m_reachSought = false;
}

bool Figure::IsSeen() const {
    // Only the nearest canvas with a reach, which is quick to ask, and the one that hides most figures.
    if (!m_reachSought || (m_reachCanvas.IsSet() && (!m_reachCanvas || !m_reachRoot))) {
        m_reachCanvas = nullptr;
        m_reachRoot = nullptr;
        m_reachSought = true;
        for (const Node* node = &GetNode(); node && !m_reachCanvas.IsSet(); node = node->ParentNode()) {
            for (const auto& component : node->Components()) {
                const Canvas* canvas = component->AsCanvas();
                if (canvas && canvas->HasReach()) {
                    m_reachCanvas = canvas;
                    break;
                }
            }
        }
        if (m_reachCanvas) m_reachRoot = &m_reachCanvas->Root();
    }
    return !m_reachCanvas || !m_reachCanvas->IsOutOfReachUnder(*m_reachRoot);
}

bool Figure::IsFlipped() const {
    return GetNode().LocalScale().x < 0;
}

}  // namespace tide
