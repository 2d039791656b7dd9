#pragma once

#include "engine/scene/component.h"

namespace tide {

/// The component of the boot scene that starts the game and then drives its modules. The boot takes many frames, and
/// waits twice for the launch screen: for its splash and for its full bar.
class GameLauncher final : public Component {
public:
    /// The boot's progress, from 0 to 1.
    float TargetNum = 0;
    /// The launch screen clears these: the first when its splash ends, the second when its bar is full.
    bool WaitMv = true;
    bool Wait = true;
    /// Allows the developer tools; set by `--gm`.
    bool IsGM = false;

private:
    void OnAwake() override;
    void OnStart() override { StartRoutine(CreateGameModules()); }
    void OnUpdate() override;

    Routine CreateGameModules();
};

}  // namespace tide
