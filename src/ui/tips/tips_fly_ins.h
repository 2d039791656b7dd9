#pragma once

#include "ui/tips/tips_section.h"

namespace tide {

/// The overlay's reward effects: things that burst out at one point and fly to another. Points are in the world of the
/// UI. Any number run side by side.
class TipsFlyIns final : public TipsSection {
public:
    /// Seven coins; `onEach` runs as each arrives and `onEnd` after the last. An amount above 0 rises over the start.
    void ShowCoinAnim(Vec3 start, Vec3 target, std::int64_t amount, Callback<> onEnd, Callback<> onEach);
    void ShowDiamondAnim(Vec3 start, Vec3 target, std::int64_t amount, Callback<> onEnd, Callback<> onEach);
    /// The same with one of the workers' experience items.
    void ShowGetItemAnim(Vec3 start, Vec3 target, int expItemId);
    /// Only the amount, rising.
    void ShowExpAnim(Vec3 start, int amount);
    /// A find that pops out of the middle of the screen and flies to the target.
    void ShowGetAwardTips(int objectId, int count, Vec3 target);

private:
    /// The elements of one kind of burst.
    struct Burst {
        std::string_view container, burst, hitContainer, hit;
    };

    Ref<Node> PlayBurst(const Burst& kind, Vec3 start, Vec3 target, Callback<> onEnd, Callback<> onEach);
    void PlayHit(const Burst& kind, Vec3 target);
};

}  // namespace tide
