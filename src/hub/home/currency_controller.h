#pragma once

#include <cstdint>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

class Text;

/// The home's currency bar.
class CurrencyController final : public Component {
public:
    /// Shows the player's coins; when animated, it counts there from what they were before the change.
    void RefreshCoin(bool animated, std::int64_t change);
    /// Where coins fly to.
    Vec3 GetCoinPos() const;
    Ref<Text> TxtCoin() const { return m_txtCoin; }

    void Describe(Fields& fields) override;

private:
    Ref<Text> m_txtCoin;
    Ref<Node> m_coinTarget;
};

}  // namespace tide
