#pragma once

#include "ui/widgets/ui_collection_tip_base.h"

namespace tide {

class Text;

/// Says with which code a login has failed.
class UISDKLoginInFailTip final : public UICollectionTipBase {
public:
    void Open(Callback<> onClose, int errorCode);
    void Close() { CloseAndHide(); }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Close", &UISDKLoginInFailTip::Close); }

private:
    Ref<Text> m_errorStr;
};

}  // namespace tide
