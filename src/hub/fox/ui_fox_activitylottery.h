#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Text;
class TextField;

/// The sign-up for the fox event's prize draw: a name and a phone number, sent once and then shown read-only.
class UIFoxActivitylottery final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void ShowState();
    void ClickSubmit();

    Ref<TextField> m_nameField;
    Ref<TextField> m_phoneNumberField;
    Ref<Node> m_btnSubmit;
    Ref<Node> m_haveSubmitTips;
    Ref<Text> m_submitTips;
    Ref<Text> m_submitRules;
};

}  // namespace tide
