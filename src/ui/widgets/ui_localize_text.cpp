/*
 * Looks up the key once, when the component starts; a later change of `KeyWord` does not reach the
 * text.
 */
#include "ui/widgets/ui_localize_text.h"

#include "data/config/localisation.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"

namespace tide {

TIDE_COMPONENT(UILocalizeText);

void UILocalizeText::Describe(Fields& fields) {
    fields("key", KeyWord);
}

void UILocalizeText::OnStart() {
    Require<Text>(GetNode())->SetText(UILocalization::GetLanguage(KeyWord));
}

}  // namespace tide
