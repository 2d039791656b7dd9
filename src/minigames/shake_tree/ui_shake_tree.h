#pragma once

#include <functional>

#include "minigames/frame/mini_game_entry.h"
#include "minigames/frame/power_bar.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class FallItem;
class Image;
class ShakeTree;

/// The tree-shaking game. Opened by the level with the tapped tree's `EntityPickupObject` once the camera looks at
/// the tree: the player may go back (`BattleEvent::ActionExitEvent`, nothing charged) or start the shaking, which
/// charges the tree's `StaminaC` and lets its `ShakeTree` drop things for the taking. The window closes when the
/// shaking ends; its result windows then send `BattleEvent::ActionBossEvent`.
class UIShakeTree final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

    void OnClickStartShakeTree();
    void ExitToGame();
    /// The time bar, from 1 (all the time left) to 0.
    void RefreshPrograss(float share);
    /// "+n" rising from where an item was caught.
    void ShowGetItemTips(Vec3 worldPosition, int count);
    /// The guide's step over the item it dropped, and the step over the time bar.
    void AddClickItemGuide(Ref<FallItem> item, Callback<> onCompleted);
    void AddTimeGuide(std::function<void()> onCompleted);

    PowerBar m_powerBar;

private:
    MiniGameEntry m_entry;
    Ref<ShakeTree> m_shakeTree;
    Ref<Image> m_progress;
    Ref<Node> m_getItemTips;
    bool m_started = false;
};

}  // namespace tide
