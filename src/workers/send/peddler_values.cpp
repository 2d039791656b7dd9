#include "workers/send/peddler_values.h"

#include "engine/text/text.h"
#include "platform/format.h"
#include "workers/worker.h"

namespace tide {

void ShowPeddlerValues(const Worker& worker, Text& sell, Text& eq, Text& sellEffect, Text& eqEffect) {
    sell.SetText(ToText(worker.GetSellLimitAtCurrentLevel()));
    eq.SetText(ToText(worker.GetEQLimitAtCurrentLevel()));
    // One decimal at most: the ratios are sums of table steps, which a float shows as 6.199999.
    sellEffect.SetText(Format("{0:0.#}%", 100 * worker.GetAttributeCoinRatio()));
    eqEffect.SetText(Format("{0:0.#}%", 100 * worker.GetAttributeExpRatio()));
}

}  // namespace tide
