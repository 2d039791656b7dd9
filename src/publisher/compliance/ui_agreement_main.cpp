#include "publisher/compliance/ui_agreement_main.h"

#include "engine/scene/fields.h"
#include "platform/system.h"

namespace tide {

TIDE_COMPONENT(UIAgreementMain);

void UIAgreementMain::Describe(Fields& fields) {
    fields("steps", m_steps);
}

void UIAgreementMain::DescribeActions(Actions& actions) {
    actions("Agree", &UIAgreementMain::Agree);
    actions("Refuse", &UIAgreementMain::Refuse);
}

void UIAgreementMain::ShowStep(std::size_t step) {
    m_step = step;
    for (std::size_t i = 0; i < m_steps.size(); ++i) m_steps[i]->SetActive(i == step);
}

void UIAgreementMain::Agree() {
    if (IsAtLastStep()) return ShowStep(0);
    if (!onAgree) return;
    GetNode().SetActive(false);
    onAgree();
}

void UIAgreementMain::Refuse() {
    if (IsAtLastStep()) return System::RequestQuit();
    ShowStep(m_step + 1);
}

}  // namespace tide
