#pragma once

#include <string>

#include "ui/tips/tips_section.h"

namespace tide {

/// The overlay's dialogs. Each is independent of the others; showing one that is up replaces its texts and actions.
/// An action that grants something after a video must not be bound to a window, which may have closed by then.
class TipsDialogs final : public TipsSection {
public:
    void ShowDialog(std::string content, Callback<> onOK, Callback<> onCancel);
    /// `onReward` runs after a rewarded video, of which `description` tells analytics.
    void ShowAdDialog(std::string content, Callback<> onReward, std::string times, Callback<> onCancel,
                      std::string description);
    void ShowAdCommonDialog(std::string title, std::string content, Callback<> onReward, Callback<> onCancel,
                            std::string description);
    /// Offers to refill the level's power for a video.
    void ShowPowerDialog(Callback<> onReward);
    void ShowContentDialog(std::string title, std::string description, Callback<> onYes, Callback<> onNo);
    void ShowSpecialEffectTips(std::string title, std::string description);

private:
    struct Dialog {
        std::string_view element;
        Callback<> onOK;
        Callback<> onCancel;
        std::string adDescription;
    };

    void OnAwake() override;
    void Open(Dialog& dialog, Callback<> onOK, Callback<> onCancel, std::string adDescription = {});
    /// Runs one of its actions, and then hides it and forgets both.
    void Answer(Dialog& dialog, Callback<> action);
    void WatchAd(Dialog& dialog);
    void WriteAndFit(std::string_view textName, std::string_view boxName, std::string content);
    void DeclinePower();
    Routine GuideToYes();

    Dialog m_plain{"UIDialog"};
    Dialog m_ad{"UIAdDialog"};
    Dialog m_adCommon{"UIADCommonDialog"};
    Dialog m_power{"UIPowerDialog"};
    Dialog m_content{"UIContentDialog"};
    bool m_waitCheckGuide = false;
};

}  // namespace tide
