#include "hub/home/currency_controller.h"

#include <algorithm>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "platform/format.h"
#include "ui/widgets/count_up.h"

namespace tide {
namespace {

constexpr float kCountSeconds = 1;

}  // namespace

TIDE_COMPONENT(CurrencyController);

void CurrencyController::RefreshCoin(bool animated, std::int64_t change) {
    const std::int64_t total = GetData<DataPlayer>()->Coins;
    if (!animated || change == 0) return m_txtCoin->SetText(ToText(total));
    CountUp(m_txtCoin, std::max<std::int64_t>(0, total - change), total, kCountSeconds);
}

Vec3 CurrencyController::GetCoinPos() const {
    return m_coinTarget->Position();
}

void CurrencyController::Describe(Fields& fields) {
    fields("coinText", m_txtCoin);
    fields("coinTarget", m_coinTarget);
}

}  // namespace tide
