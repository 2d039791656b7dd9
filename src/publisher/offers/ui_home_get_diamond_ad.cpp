#include "publisher/offers/ui_home_get_diamond_ad.h"

namespace tide {

TIDE_WINDOW(UIHomeGetDiamondAd);

void UIHomeGetDiamondAd::OnCreate() {
    OnClick("BtnClose", &UIHomeGetDiamondAd::Close);
}

}  // namespace tide
