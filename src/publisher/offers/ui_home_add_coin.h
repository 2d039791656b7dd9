#pragma once

#include "publisher/offers/ui_home_ad_base.h"

namespace tide {

/// Coins, when the player cannot pay for the next level.
class UIHomeAddCoin final : public UIHomeAdBase {
public:
    UIHomeAddCoin() : UIHomeAdBase(AdType::AddCoin) {}

    static constexpr std::string_view description = "激励视频|增加金币|观看广告增加金币";

private:
    void OnBtnClick() override;
    void ShowTimesTips() override;
    void ShowReward(Text& changeValue) override;
};

}  // namespace tide
