#include <algorithm>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "support/game.h"

namespace tide {
namespace {

/// A level of the shell beach whose start room holds finds for the pincer and for the hand.
constexpr int kLevel = 1003;

/// Enters the level from the home and taps the first plain find of the start room that is taken that way, then waits.
template <int kGrabType, int kTenthsOfSeconds>
void ShowPickUp(Player& player) {
    StartGame(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.Wait(1.5);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const std::vector<Ref<EntityPickupObject>> objects = world->GetAllObjects();
    const auto find = std::ranges::find_if(objects, [&](const Ref<EntityPickupObject>& object) {
        const CfgObjectTable* row = object->Avatar()->TabAvatar();
        return world->InRoom(*object, -1, -1) && row->Type == 1 && row->Grab_type == kGrabType;
    });
    if (find == objects.end()) throw std::runtime_error("The start room has no such find");
    player.TapWhenReady(Target((*find)->Avatar()->GameObj()));
    player.Wait(kTenthsOfSeconds / 10.0);
}

const PlayerOptions kFromHome{.prepareSave = SaveAtLevel(kLevel)};

GALLERY_SHOT("pickup_pincer_reach", ShowPickUp<1, 3>, kFromHome);
GALLERY_SHOT("pickup_pincer_grab", ShowPickUp<1, 5>, kFromHome);
GALLERY_SHOT("pickup_pincer_show", ShowPickUp<1, 15>, kFromHome);
GALLERY_SHOT("pickup_hand_reach", ShowPickUp<2, 4>, kFromHome);
GALLERY_SHOT("pickup_hand_show", ShowPickUp<2, 16>, kFromHome);
GALLERY_SHOT("pickup_stowed", ShowPickUp<1, 30>, kFromHome);

}  // namespace
}  // namespace tide
