/*
 * Replaces the text of each dropdown option, once on awaking, with the one looked up for the key
 * at the same index.
 */
#include "ui/widgets/ui_localize_dropdown.h"

#include "data/config/localisation.h"
#include "engine/scene/fields.h"
#include "engine/text/dropdown.h"
#include "platform/log.h"

namespace tide {

TIDE_COMPONENT(UILocalizeDropdown);

std::string UILocalizeDropdown::GetKeyword(int index) const {
    if (index >= 0 && index < std::ssize(Keywords)) return Keywords[index];
    Log::Warning("UILocalizationDropdown : index is out range {}", index);
    return {};
}

void UILocalizeDropdown::Describe(Fields& fields) {
    fields("keys", Keywords);
}

void UILocalizeDropdown::OnAwake() {
    const Ref<Dropdown> dropdown = GetNode().Get<Dropdown>();
    // The options set the count: surplus keys are ignored, and an option without a key logs a
    // warning and looks up an empty one.
    for (int i = 0; dropdown && i < dropdown->OptionCount(); ++i)
        dropdown->SetOptionText(i, UILocalization::GetLanguage(GetKeyword(i)));
}

}  // namespace tide
