/*
 * Answers grass cutting's questions about the level by reading the HUD, the world and the scene
 * tree, and changes none of them.
 */
#include "minigames/grass/grass_level.h"

#include "engine/scene/node.h"
#include "level/battle_define.h"
#include "level/entities/entity_player.h"
#include "level/entities/model_click.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "level/performance/simple_director.h"
#include "ui/ui_tools.h"

namespace tide::GrassLevel {
namespace {

bool IsPerforming(const std::shared_ptr<SimpleDirector>& director) {
    return director && director->IsPerforming();
}

}  // namespace

bool IsReadyForInput(const GameWorld& world) {
    const Ref<UIMain> hud = UITools::GetWindow<UIMain>();
    // A missing director or player counts as idle, but a missing HUD means not ready.
    return hud && hud->IsInitFinished() && !IsPerforming(world.director) && !IsPerforming(world.parallelDirector) &&
           !(world.player && world.player->IsMoving()) && !world.IsMoving;
}

int Power(const GameWorld& world) {
    return world.Power;
}

bool IsInRoomDepth(const GameWorld& world, float z) {
    // The upper right corner holds the smaller z: with corners at -3 and 4, depths from -3 to 4
    // pass, both ends included.
    return z >= world.gridUpperRight.z && z <= world.gridLowerLeft.z;
}

std::optional<std::string> HiddenObjectName(const Node& hidden) {
    // The tagged node may sit below the one that takes the taps, so the search goes up the tree.
    const Ref<ModelClick> click = hidden.GetInParents<ModelClick>();
    if (!click) return std::nullopt;
    std::string name = click->GetOwnerName();
    if (name.empty()) return std::nullopt;
    return name;
}

Vec3 RightHandRest() {
    return BattleDefine::Player_RightInitPos + BattleDefine::PlayerCameraOffset();
}

}  // namespace tide::GrassLevel
