#pragma once

#include "engine/scene/component.h"

namespace tide {

/// The marks on the home's fox entry: a red dot while a task can be claimed, and a glow until the prize-draw sign-up
/// has been sent.
class UIFoxActivityEntry final : public Component {
public:
    /// Each time the home shows the entry.
    void Init();
    void Describe(Fields& fields) override;

private:
    void Refresh();
    void OnDestroy() override;

    Ref<Node> m_redDot;
    Ref<Node> m_entryFX;
    bool m_listening = false;
};

}  // namespace tide
