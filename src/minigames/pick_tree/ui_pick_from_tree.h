#pragma once

#include "minigames/frame/power_bar.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class GameWorld;

/// The close-up of a tree whose fruit is picked: the power bar and a way back. Opened by `PickFromTreeManager` with
/// the level (`Ref<GameWorld>`) once the camera has reached the tree; the fruit are tapped in the scene meanwhile.
class UIPickFromTree final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void OnClickBackButton();

    PowerBar m_powerBar;

private:
    Ref<GameWorld> gameWorld;
};

}  // namespace tide
