#pragma once

#include <string_view>

#include "engine/core/maths.h"

namespace tide {

enum class MoveToType;

/// The level's fixed locations and the places of the player's hands, local to the player's root.
namespace BattleDefine {

inline constexpr std::string_view EntityResPath = "Entity";
inline constexpr std::string_view BagEntityResPath = "Entity/BagEntity/";
inline constexpr std::string_view PerformanceResPath = "Performance/";
inline constexpr std::string_view ParticleResPath = "Particle/";

/// The field of view of a 9:16 screen.
inline constexpr float Standard_Fov = 40;

inline constexpr Vec3 Player_LeftInitPos{1, 0.6f, -1.32f};
inline constexpr Vec3 Player_RightInitPos{-1, 0.6f, -1.32f};
inline constexpr Vec3 Player_RightPutPos{-1, 0.6f, -1.32f};
inline constexpr Vec3 Player_LeftPutPos{1, 0.6f, -1.32f};
inline constexpr Vec3 Player_HideRightPos{-1, 1.4f, -1.32f};
inline constexpr Vec3 Player_OperPos{0, 0, -2};
inline constexpr Vec3 Player_ReachPos{0, 0.6f, -1.32f};
inline constexpr Vec3 Player_Target{-0.06f, 1.2f, -1};
inline constexpr Vec3 Player_CaomeiTarget{-0.044f, 1.579f, -0.481f};
inline constexpr Vec3 Player_ShumeiTarget{-0.045f, 1.375f, -0.732f};
inline constexpr Vec3 Player_ShemeiTarget{-0.06f, 1.46f, -0.7f};
inline constexpr Vec3 Player_LanmeiTarget{-0.041f, 1.46f, -0.707f};
inline constexpr Vec3 Player_ChayeTarget{-0.052f, 1.441f, -0.596f};
inline constexpr Vec3 Player_DigTarget{-0.04f, 1.38f, -1.8f};
inline constexpr Vec3 Player_MidInitPos{-0.267f, 0.6f, -1.2f};
inline constexpr Vec3 Player_OpenBlindBox{-0.085f, 1.415f, -1.039f};
inline constexpr Vec3 Player_PickPearl{-0.058f, 1.569f, -0.488f};
inline constexpr Vec3 Player_CatchFish{-0.043f, 0.756f, -0.102f};
inline constexpr Vec3 Player_QTE{-0.02f, 1.27f, -0.58f};

/// Pushes the hands away from the camera on screens whose view is wider than the standard one, so they stay in sight.
/// Set when a level starts.
Vec3 PlayerCameraOffset();
void SetPlayerCameraOffset(Vec3 offset);

}  // namespace BattleDefine

namespace BattleTools {

/// Where a move of that kind takes a hand, local to the player's root.
Vec3 GetTargetPos(MoveToType type);

}  // namespace BattleTools

}  // namespace tide
