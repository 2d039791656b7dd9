#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

class GameWorld;
class SickleState;

/// The grass input of a level. A press on grass swings the sickle to the ground point; let go within `m_moveTIme`
/// and it cuts every plant within `m_clickRange` of that point, one a frame; hold on and the sickle follows the finger,
/// cutting each plant of the current room that the finger passes over. Every cut costs the plant's power, and at or
/// below `CfgConstant.StagePower4` cutting stops and the out-of-power dialog opens.
class PlayerInput final : public Component {
public:
    /// The level's plants, which it appends to as they finish loading.
    using GrassList = std::vector<Ref<Node>>;

    /// The level hands over its plants and itself once the input object has loaded. The list is the level's own and
    /// is read only while the level lives.
    void InitGrassList(const GrassList& grassList, Ref<GameWorld> gameWorld);

    /// Whether the HUD or the guide's layer lies under that screen point.
    bool GetFirstPickObject(Vec2 screenPoint) const;
    /// The level's power is at or below the constants' `StagePower4`.
    bool NotEnoughPower() const;
    /// With too little power: ends the press, sends the sickle back and opens the power dialog; true then.
    bool CheckPower();
    /// Starts the tap cut if the press met grass and was let go before it became a drag.
    bool CheckClickToDestroyGrass();
    /// Where the ray through the finger meets the first collider tagged "Ground"; else the origin.
    Vec3 GetClickPoint() const;
    /// Whether the point lies within the depth of the room that the player stands in.
    bool IsInCurrentRoom(Vec3 point) const;

    /// Shared by every input object, as a press is.
    static bool IsDrag();
    static bool HaveMeetGrass();
    /// A tap cut is running; presses are ignored meanwhile.
    bool IsClick() const { return isClick; }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    /// Whether this frame's input is for the grass at all.
    bool CanHandleInput() const;
    /// False when the press ends the frame: it asked for power instead.
    bool OnPress(Vec2 finger);
    void OnRelease();
    void OnDrag(Vec2 finger);
    /// The timed tap cut.
    Routine ClickToDestroyGrass();
    static void ShowPowerDialog();

    Ref<SickleState> m_sickleState;
    float m_clickRange = 0.3f;
    float m_moveTIme = 0.3f;

    float delayShowTime = 0;
    Ref<Node> m_clickGrass;
    Vec3 m_clickPoint{0};
    bool isClick = false;
    const GrassList* m_grassList = nullptr;
    Ref<GameWorld> m_gameWorld;
};

}  // namespace tide
