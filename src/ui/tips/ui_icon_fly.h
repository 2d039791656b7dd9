#pragma once

#include <optional>

#include "data/unlocks/unlock_type.h"
#include "engine/assets/asset.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Sprite;

/// Flies a newly opened feature's icon to its entry, announces the landing and closes.
class UIIconFly final : public CanvasWindow {
public:
    /// Between two screen points. May come before or after the layout: the flight starts once there are both.
    void SetIconFly(Asset<Sprite> icon, Vec2 start, Vec2 end, UnlockType type);

    void OnRefresh() override;

private:
    struct Flight {
        Asset<Sprite> icon;
        Vec2 start;
        Vec2 end;
        UnlockType type;
    };

    std::optional<Flight> m_flight;
};

}  // namespace tide
