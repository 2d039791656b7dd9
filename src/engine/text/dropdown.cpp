/*
 * Keeps the caption in step with the chosen option's text, whether that text is renamed or another
 * option is picked. Clicks on the dropdown itself toggle the list, and a click on an option goes
 * through `Choose`, which closes it.
 */
#include "engine/text/dropdown.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"

namespace tide {

TIDE_COMPONENT(Dropdown);

void Dropdown::SetOptionText(int index, std::string text) {
    if (index == m_value) m_caption->SetText(text);
    m_options.at(index)->SetText(std::move(text));
}

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("caption", m_caption);
    fields("list", m_list);
    fields("options", m_options);
    fields("value", m_value);
}

void Dropdown::OnAwake() {
    m_list->SetActive(false);
    m_caption->SetText(m_options.at(m_value)->GetText());
    clicked.Add(Bind(this, [this] { m_list->SetActive(!m_list->IsActive()); }));
    for (int i = 0; i < OptionCount(); ++i) {
        m_options[i]->GetNode().GetInParents<Button>()->clicked.Add(Bind(this, [this, i] { Choose(i); }));
    }
}

void Dropdown::Choose(int index) {
    m_list->SetActive(false);
    m_caption->SetText(m_options.at(index)->GetText());
    // The value is stored before `changed` fires, so listeners already read the new one; picking
    // the current option again fires nothing.
    if (std::exchange(m_value, index) != index) changed(index);
}

}  // namespace tide
