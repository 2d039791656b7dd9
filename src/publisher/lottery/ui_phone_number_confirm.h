#pragma once

#include <string>

#include "ui/windows/canvas_window.h"

namespace tide {

struct LotteryMsg;

/// Shows the typed number once more and posts it to the prize draw. Opened with the number as a `std::string`.
class UIPhoneNumberConfirm final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    /// The draw's answer, for whichever of the two windows is still open: it may come after the player went back.
    static void OnResult(const LotteryMsg& reply);

private:
    void OnConfirm();
    void OnFailed();

    std::string PhoneNumber;
};

}  // namespace tide
