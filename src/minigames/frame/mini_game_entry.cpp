/*
 * Takes what a mini-game needs from the object that was tapped, and sends the game's result, exit
 * and power cost back as battle events. `From` fills the entry as far as the object allows, so a
 * partly filled one is a normal result.
 */
#include "minigames/frame/mini_game_entry.h"

#include "framework/events/event_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "ui/ui_tools.h"

namespace tide {

MiniGameEntry MiniGameEntry::From(const UIWindow& window) {
    MiniGameEntry entry;
    entry.pickItem = window.UserData<Ref<EntityPickupObject>>();
    if (!entry.pickItem) return entry;
    entry.world = entry.pickItem->World().As<GameWorld>();
    // Row and model both come from the avatar, so they can be null while `pickItem` and `world`
    // are set.
    if (const EntityAvatar* avatar = entry.pickItem->Avatar()) {
        entry.row = avatar->TabAvatar();
        entry.model = avatar->GameObj();
    }
    return entry;
}

namespace MiniGame {

int StartPower() {
    const Ref<UIMain> hud = UITools::GetWindow<UIMain>();
    return hud ? hud->GetPower() : 0;
}

void SendResult(bool success) {
    SendMessage(BattleEvent::ActionBossEvent{.IsSuccess = success});
}

void SendExit() {
    SendMessage(BattleEvent::ActionExitEvent{});
}

void ChargePower(int power) {
    SendMessage(BattleEvent::CommonChangePower{.changePower = power});
}

}  // namespace MiniGame
}  // namespace tide
