#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

struct CfgAgreementContentTable;

/// Asks for consent to the user agreement, on a channel that wants that in the game. Each refusal leads to a sterner
/// step, and the last one quits. The links show the channel's agreement pages, which are pages of the game's own.
class UIAgreementMain final : public Component {
public:
    Callback<> onAgree;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    /// The agreement row of the current channel; null when the channel has none.
    const CfgAgreementContentTable* tabAgree = nullptr;

private:
    void OnStart() override;
    void ShowStep(std::size_t step);
    void Agree();
    void Refuse();
    void OpenLink(const std::string& page);
    void OpenLink1();
    void OpenLink2();
    void OpenLink3();
    bool IsAtLastStep() const { return m_step + 1 == m_steps.size(); }

    std::vector<Ref<Node>> m_steps;
    Ref<Node> m_btnLink31;
    Ref<Node> m_btnLink32;
    std::size_t m_step = 0;
};

}  // namespace tide
