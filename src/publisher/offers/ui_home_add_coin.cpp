#include "publisher/offers/ui_home_add_coin.h"

namespace tide {

TIDE_WINDOW(UIHomeAddCoin);

void UIHomeAddCoin::OnCreate() {
    OnClick("BtnClose", &UIHomeAddCoin::Close);
}

}  // namespace tide
