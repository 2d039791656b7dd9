#pragma once

#include "publisher/offers/ui_home_ad_base.h"

namespace tide {

/// Diamonds, the more on a lucky video.
class UIHomeGetDiamondAd final : public UIHomeAdBase {
public:
    UIHomeGetDiamondAd() : UIHomeAdBase(AdType::AddDiamond) {}

    static constexpr std::string_view description = "激励视频|获得钻石|观看广告获得钻石";

private:
    void OnBtnClick() override;
    void ShowTimesTips() override;
    void ShowReward(Text& changeValue) override;
    int Amount() const;
};

}  // namespace tide
