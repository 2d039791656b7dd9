#pragma once

#include "data/config/reward.h"
#include "ui/widgets/ui_collection_tip_base.h"

namespace tide {

class Text;

/// Shows what the drifting treasure holds, with a button to claim it.
class UIRandomTreasureTips final : public UICollectionTipBase {
public:
    void Open(const Reward& reward, Callback<> claim);
    void Close() { CloseAndHide(); }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void GainRewardClick();

    Ref<Text> m_amount;
    Callback<> m_claim;
};

}  // namespace tide
