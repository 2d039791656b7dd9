#pragma once

#include "minigames/frame/power_bar.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Button;
class EntityPickupObject;
class GameWorld;

/// The choice before a blind box: take it shut as it is, or open it and pick what lies inside one by one. Opened by
/// the box's pick-up with the box, a `Ref<EntityPickupObject>`, as user data; it hides the level's HUD while it is
/// open and carries the power bar. Leaving the box shut is a win; an opened box ends as a loss, the box itself being
/// spent, once its last content is picked (`OpenBlindBoxManager`) or, found empty or with no power left to pick, when
/// the player leaves.
class UIOpenBlindBox final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    /// Shows or hides the two choices together.
    void RefreshSelectButtonState(bool shown);
    void UnableBlindBoxMeshCollider();
    void CloseDescription();
    /// Leaves the box: shut with `success`, opened without.
    void OnClickUnOpenBtn(bool success);
    void OnclickOpenBtn();

    PowerBar m_powerBar;

private:
    int BoxPoolId() const;
    void ShowHud(bool shown) const;

    Ref<EntityPickupObject> blindBox;
    Ref<GameWorld> gameWorld;
    Ref<Node> m_box;
    Ref<Button> m_unOpenBtn;
    Ref<Button> m_openBtn;
    Ref<Button> m_exitBtn;
    bool m_opened = false;
    bool m_left = false;
};

}  // namespace tide
