/*
 * Loads the packing scene, opens the bag window on BagManager's object list once the scene has
 * loaded, and on exit clears up so that the next packing starts afresh.
 */
#include "app/procedures/node_pack.h"

#include "data/player_event.h"
#include "level/bag/ui_bag.h"
#include "ui/loading/ui_loading.h"
#include "ui/ui_tools.h"

namespace tide {

void NodePack::OnEnter() {
    UITools::OpenWindow<UILoading>(UILoading::Destination{"Scene/Pack", "Audio/Music/bgm_town"});
}

// Runs from entry on, so also while the scene is still loading.
void NodePack::OnUpdate() {
    BagManager::Update();
}

void NodePack::OnExit() {
    UITools::CloseWindow("UIMain");
    UITools::CloseWindow("UIAllClear");
    BagManager::GetObjectList() = {};
    BagManager::ClearBag();
}

void NodePack::OnHandleMessage(const IEventMessage& message) {
    if (!message.Is<PlayerEvent::SceneLoadOver>()) return;
    UITools::CloseWindow("UINationalActivity");
    UITools::OpenWindow<UIBag>(BagManager::GetObjectList());
}

}  // namespace tide
