#pragma once

#include <cstdint>

#include "engine/core/maths.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "framework/events/event_group.h"

namespace tide {

class Button;
class Image;
class Text;

/// The home's currency bar: coins, diamonds, energy with the time to its next point, and the player's level with the
/// experience towards the next. A change of coins or diamonds counts there for a second, and a loss also floats away
/// under the number. A bubble tells of an energy tool that is running.
class CurrencyController final : public Component {
public:
    /// Coins and diamonds without counting, and the rest.
    void Refresh();
    /// Shows the player's coins; when animated, it counts there from what they were before the change.
    void RefreshCoin(bool animated, std::int64_t change);
    void RefreshDiamond(bool animated, std::int64_t change);
    void RefreshEnergy();
    void RefreshExp();
    void RefreshBuffState();
    /// Where coins fly to.
    Vec3 GetCoinPos() const;
    Ref<Text> TxtCoin() const { return m_txtCoin; }
    void OnDisplayBuffBubble();
    void OnClickEnergy();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void RefreshTotal(bool animated, std::int64_t change, std::int64_t total, const Ref<Text>& text,
                      const Ref<Text>& lossText, Vec3 lossPosition, Tween& lossSequence);

    Ref<Text> m_txtCoin;
    Ref<Text> m_txtEnergy;
    Ref<Text> m_txtEnergyTime;
    Ref<Image> m_energyBar;
    Ref<Button> m_btnEnergy;
    Ref<Node> m_coinTarget;
    Ref<Button> m_btnBuff;
    Ref<Text> m_txtLevel;
    Ref<Image> m_expBar;
    Ref<Text> m_txtDiamond;
    Ref<Text> m_txtLevel2;
    Ref<Text> m_txtExpDesc;
    Ref<Node> m_levelTips;
    Ref<Text> m_changedCoinText;
    Ref<Text> m_changedGemText;

    Ref<Node> m_buffBubble;
    Ref<Button> m_buffDesc;
    Ref<Text> m_buffDescText;
    Vec3 m_coinLossPosition{0};
    Vec3 m_gemLossPosition{0};
    Tween m_coinLoss;
    Tween m_gemLoss;
    Tween m_bubbleSequence;
    double m_lastTick = 0;
    EventGroup m_events;
};

}  // namespace tide
