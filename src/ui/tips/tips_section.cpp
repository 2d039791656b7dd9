#include "ui/tips/tips_section.h"

#include "engine/canvas/button.h"
#include "engine/text/text.h"

namespace tide {

void TipsSection::SetText(std::string_view name, std::string text) const {
    Find<Text>(name)->SetText(std::move(text));
}

void TipsSection::OnClick(std::string_view name, Callback<> handler) const {
    Find<Button>(name)->clicked.Add(std::move(handler));
}

Ref<Node> TipsSection::Copy(std::string_view templateName, std::string_view containerName) const {
    Show(containerName);
    const Ref<Node> copy = Find(templateName)->Clone(Find(containerName));
    copy->SetActive(true);
    return copy;
}

}  // namespace tide
