/*
 * Shows the panel and keeps the action for its button, which leaves the panel open when pressed.
 */
#include "publisher/compliance/globle_anti_addiction_ui.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(GlobleAntiAddictionUI);

void GlobleAntiAddictionUI::Open(Callback<> okClick) {
    m_okClick = std::move(okClick);
    m_content->SetActive(true);
}

void GlobleAntiAddictionUI::Describe(Fields& fields) {
    fields("content", m_content);
}

void GlobleAntiAddictionUI::OnAwake() {
    SingletonBehaviour::OnAwake();
    // Only an instance that was created successfully is kept across loads.
    if (HasCreateSuccessfully) GetNode().KeepAcrossLoads();
}

}  // namespace tide
