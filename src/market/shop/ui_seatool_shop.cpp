#include "market/shop/ui_seatool_shop.h"

namespace tide {

TIDE_WINDOW(UISeatoolShop);

void UISeatoolShop::OnCreate() {
    OnClick("BtnClose", &UISeatoolShop::Close);
}

}  // namespace tide
