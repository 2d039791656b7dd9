#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

/// Asks for consent to the user agreement, on a channel that wants that in the game. Each refusal leads to a sterner
/// step, and the last one quits.
class UIAgreementMain final : public Component {
public:
    Callback<> onAgree;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnStart() override { ShowStep(0); }
    void ShowStep(std::size_t step);
    void Agree();
    void Refuse();
    bool IsAtLastStep() const { return m_step + 1 == m_steps.size(); }

    std::vector<Ref<Node>> m_steps;
    std::size_t m_step = 0;
};

}  // namespace tide
