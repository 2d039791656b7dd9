/*
 * Runs the consent panel as a row of steps, of which ShowStep leaves one active. Agree and Refuse
 * both ask IsAtLastStep first, because there they mean something else: agreeing goes back to the
 * first step and refusing quits. OnStart looks up the channel's row once, and the link actions
 * read their page names from it.
 */
#include "publisher/compliance/ui_agreement_main.h"

#include <stdexcept>

#include "data/config/text_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/scene/fields.h"
#include "platform/log.h"
#include "platform/system.h"
#include "publisher/privacy/ui_pipl.h"
#include "publisher/sdk/sdk_util.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(UIAgreementMain);

void UIAgreementMain::Describe(Fields& fields) {
    fields("steps", m_steps);
    fields("btnLink31", m_btnLink31);
    fields("btnLink32", m_btnLink32);
}

void UIAgreementMain::DescribeActions(Actions& actions) {
    actions("Agree", &UIAgreementMain::Agree);
    actions("Refuse", &UIAgreementMain::Refuse);
    actions("OpenLink1", &UIAgreementMain::OpenLink1);
    actions("OpenLink2", &UIAgreementMain::OpenLink2);
    actions("OpenLink3", &UIAgreementMain::OpenLink3);
}

void UIAgreementMain::OnStart() {
    tabAgree = GetData<DataRuntime>()->GetAgreementTable(SDKUtil::GetChannelName());
    // Without a row, or with an empty third name, both third-page links are hidden.
    const bool hasThirdPage = tabAgree && !tabAgree->Lang3.empty();
    for (const Ref<Node>& link : {m_btnLink31, m_btnLink32}) {
        if (link) link->SetActive(hasThirdPage);
    }
    ShowStep(0);
}

void UIAgreementMain::ShowStep(std::size_t step) {
    m_step = step;
    for (std::size_t i = 0; i < m_steps.size(); ++i) m_steps[i]->SetActive(i == step);
}

void UIAgreementMain::Agree() {
    if (IsAtLastStep()) return ShowStep(0);
    // With no callback set the panel stays up, so consent is not lost unheard.
    if (!onAgree) return;
    GetNode().SetActive(false);
    onAgree();
}

void UIAgreementMain::Refuse() {
    if (IsAtLastStep()) return System::RequestQuit();
    // With three steps, refusals go 0, 1, 2, and the next one quits.
    ShowStep(m_step + 1);
}

/// A page is named by its kind in the privacy centre, which shows it over this panel; its back button closes it.
void UIAgreementMain::OpenLink(const std::string& page) {
    if (page.empty()) return;
    PIPLItemType type = PIPLItemType::None;
    try {
        // The value of type is not read here; it only tells EnumNames which enum to list. A name
        // outside that list throws, and the handler below turns that into a warning.
        type = static_cast<PIPLItemType>(detail::ReadEnum(page, EnumNames(type)));
    } catch (const std::runtime_error&) {
        Log::Warning("An agreement link names no page of the game: {}", page);
        return;
    }
    UITools::OpenWindow<UIPIPL>(std::vector{type});
}

void UIAgreementMain::OpenLink1() {
    if (tabAgree) OpenLink(tabAgree->Lang1);
}

void UIAgreementMain::OpenLink2() {
    if (tabAgree) OpenLink(tabAgree->Lang2);
}

void UIAgreementMain::OpenLink3() {
    if (tabAgree) OpenLink(tabAgree->Lang3);
}

}  // namespace tide
