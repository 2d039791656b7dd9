#pragma once

#include "publisher/offers/ui_home_ad_base.h"

namespace tide {

/// Customers who come to the market at once.
class UIHomeAddCustomerAd final : public UIHomeAdBase {
public:
    UIHomeAddCustomerAd() : UIHomeAdBase(AdType::AddCustomer) {}

    static constexpr std::string_view description = "激励视频|招揽顾客|观看广告招揽顾客";

private:
    void OnBtnClick() override;
    void ShowTimesTips() override;
    void ShowReward(Text& changeValue) override;
};

}  // namespace tide
