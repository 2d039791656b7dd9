#pragma once

#include "ui/widgets/ui_collection_tip_base.h"

namespace tide {

/// Explains the permission to track ads.
class UIIDFAGuideTip final : public UICollectionTipBase {
public:
    void Open(Callback<> onClose);
    void Close() { CloseAndHide(); }

    void DescribeActions(Actions& actions) override { actions("Close", &UIIDFAGuideTip::Close); }
};

/// Offers a reward for that permission.
class UIIDFARewardTip final : public UICollectionTipBase {
public:
    void Open() { OpenAnim(); }
    void Close() { CloseAndHide(); }
    /// There is no such setting on this platform.
    void GotoSetting() {}
    /// Grants the constant's reward when it is energy, and in every case records that it was given.
    void GetIDFAReward();
    void SetContent() {}

    void DescribeActions(Actions& actions) override { actions("GetIDFAReward", &UIIDFARewardTip::GetIDFAReward); }
};

}  // namespace tide
