#pragma once

#include <string_view>

#include "ui/windows/canvas_window.h"

namespace tide {

class TextField;

/// The crab event's prize sign-up: the player types a mobile number, which the confirmation window then posts.
class UISendPhoneNumber final : public CanvasWindow {
public:
    /// Only the length is asked of a number: eleven characters. Which characters can be typed is the field's affair.
    static bool IsPhoneNumber(std::string_view text);

    void OnCreate() override;

private:
    void OnConfirm();

    Ref<TextField> m_phone;
};

}  // namespace tide
