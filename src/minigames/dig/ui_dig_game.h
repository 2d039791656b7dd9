#pragma once

#include <string>

#include "minigames/frame/mini_game_entry.h"
#include "minigames/frame/power_bar.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class DigGame;
class FadeCamera;
class Image;
class Text;

/// The digging game. Opened by the level with the tapped buried object's `EntityPickupObject` once the camera is
/// over it. It shows the object's dig scene (a new one, or the one the level kept from an earlier dig of the same
/// object), the share dug out and the power bar. A pull sends `BattleEvent::ActionBossEvent` with its result and
/// ends the scene; going back sends `BattleEvent::ActionExitEvent` and leaves the scene with the level. Once either
/// has begun, the buttons do nothing more, so exactly one message goes out.
class UIDigGame final : public CanvasWindow {
public:
    /// The template of a dig scene.
    static constexpr const char* kDigTemplate = "Entity/Dig/DigScene";

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    void HideHitGuide();
    /// The key under which the level keeps an object's unfinished dig: the model's name with the object's id, so
    /// that two objects of one model have a dig each.
    static std::string DigKey(const MiniGameEntry& entry);
    Ref<DigGame> Game() const { return m_digGame; }

    PowerBar m_powerBar;

private:
    void ClickDrag();
    void ClickBack();
    void StartPull();
    void OnPullFaded();
    void OnBackFaded();
    void AddGuideSteps();
    void AddDigAreaStep();
    void OnDigAreaStepDone();
    Ref<FadeCamera> UiFade() const;

    MiniGameEntry m_entry;
    std::string m_key;
    Ref<Node> dig;
    Ref<DigGame> m_digGame;
    Ref<Image> m_progress;
    Ref<Text> m_percent;
    Ref<Node> m_drag;
    Ref<Node> m_dragGrey;
    Ref<Node> m_digIcon;
    Ref<Node> m_stepArea;
    Ref<Node> m_hitGuide;
    bool canDrag = false;
    bool isGuideDrag = false;
    /// A pull or a return has begun.
    bool m_leaving = false;
};

}  // namespace tide
