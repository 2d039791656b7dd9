/*
 * Checks a level's price in energy and coins, takes both, records the level and moves on to the
 * town procedure.
 */
#include "level/chapters/level_entry.h"

#include "data/config/level_tables.h"
#include "data/energy/energy_manager.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "ui/energy/ui_gain_energy.h"
#include "ui/ui_tools.h"

namespace tide::LevelHelper {

void EnterLevel(int levelId) {
    const CfgLevelTable& level = CfgLevel::Get(levelId);
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    // Both checks come before either payment, so a refusal costs nothing. Holding exactly the
    // price is enough.
    if (EnergyManager::Instance()->GetEnergy() < level.ChanceTaken) {
        UITools::OpenWindow<UIGainEnergy>();
        return;
    }
    if (player->Coins < level.UnlockItemNum) {
        UITools::ShowTips("Tips_NoMoney");
        return;
    }
    if (level.ChanceTaken > 0) EnergyManager::Instance()->CostEnergy(level.ChanceTaken);
    if (level.UnlockItemNum > 0) player->CostCoin(level.UnlockItemNum, "进入关卡");
    // Set before the transition, so that code run by it finds the chosen level. It points at the
    // table's own row.
    GetData<DataRuntime>()->CurrLevelTable = &level;
    AudioManager::Instance()->StopMusic();
    FsmManager::Instance()->Transition(Procedure::kTown);
}

}  // namespace tide::LevelHelper
