/*
 * Loads the home scene behind the loading window and opens the home's windows once the scene
 * reports that it has loaded. Finds from a packed bag are carried across this change: they are
 * read from the bag window before it closes and handed to the home window at the end. Customers
 * start to be generated on entry, without waiting for the scene.
 */
#include "app/procedures/node_main.h"

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/pools/game_object_pool_manager.h"
#include "hall/thief/ui_thief_tips.h"
#include "hall/ui_exhibition_hall.h"
#include "hub/home/ui_home.h"
#include "hub/weekend/data_universal_activity.h"
#include "hub/weekend/ui_universal_activity.h"
#include "level/bag/ui_bag.h"
#include "market/customers/market_manager.h"
#include "platform/lists.h"
#include "ui/loading/ui_loading.h"
#include "ui/ui_tools.h"
#include "workers/gather/ui_auto_gather_bottom.h"

namespace tide {
namespace {

constexpr int kCoinPileCapacity = 10;

// The list is copied before the bag closes, as the window cannot be asked afterwards. Without a
// bag, as when the game starts at home, the result is empty.
std::vector<PackItemInfo> TakeFindsFromBag() {
    const Ref<UIBag> bag = UITools::GetWindow<UIBag>();
    const std::vector<PackItemInfo> finds = bag ? bag->Finds() : std::vector<PackItemInfo>();
    UITools::CloseWindow<UIBag>();
    return finds;
}

// Either pointer may be null, which counts as no. With an event whose levels are 7 and 9, a
// current level of 9 gives true and one of 8 gives false.
bool IsBackFromWeekendLevel() {
    const CfgWeekendactivityTable* event = GetData<DataUniversalActivity>()->cfgWeekendactivityTable;
    const CfgLevelTable* level = GetData<DataRuntime>()->CurrLevelTable;
    return event && level && Contains(event->Level, level->Id);
}

}  // namespace

void NodeMain::OnEnter() {
    UITools::OpenWindow<UILoading>(UILoading::Destination{"Scene/Main", "Audio/Music/bgm_town"});
    MarketManager::Instance()->StartGenerate();
}

void NodeMain::OnHandleMessage(const IEventMessage& message) {
    if (!message.Is<PlayerEvent::SceneLoadOver>()) return;
    const std::vector<PackItemInfo> finds = TakeFindsFromBag();
    GameObjectPoolManager::Instance()->CreatePool("UIPanel/UIExhibitionAreas/UIPickCoinTemplate", kCoinPileCapacity);

    const Ref<UIHome> home = UITools::OpenWindow<UIHome>();
    const Ref<UIExhibitionHall> hall = UITools::OpenWindow<UIExhibitionHall>();
    UITools::OpenWindow<UIAutoGatherBottom>();
    // The counterpart of the call with true in NodeTown, which leaves the hall window open during
    // a level.
    if (hall) hall->RunBackGround(false);
    if (IsBackFromWeekendLevel()) UITools::OpenWindow<UIUniversalActivity>();
    if (hall) {
        hall->CheckUnlockBoothGuide();
        hall->CheckUpgradeBoothGuide();
    }
    if (home) {
        home->CheckStartFreeGameTipsGuide();
        home->PlayGetAwardItems(finds);
    }
    UITools::OpenWindow<UIThiefTips>();
}

}  // namespace tide
