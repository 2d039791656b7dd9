#include "publisher/offers/ui_home_add_customer_ad.h"

namespace tide {

TIDE_WINDOW(UIHomeAddCustomerAd);

void UIHomeAddCustomerAd::OnCreate() {
    OnClick("BtnClose", &UIHomeAddCustomerAd::Close);
}

}  // namespace tide
