#include "hub/home/ui_home.h"

#include "hub/home/currency_controller.h"

namespace tide {

TIDE_WINDOW(UIHome);

Ref<CurrencyController> UIHome::HomeCurrency() const {
    return GetUIComponent<CurrencyController>("UICurrency");
}

}  // namespace tide
