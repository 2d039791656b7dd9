/*
 * Draws one of the level's scenes and one of that scene's tracks at random, loads them behind the
 * loading window, and starts the level when the scene is there. Each entry brings a new world,
 * which the load message initialises and OnExit destroys. The state machine is told of each new
 * world, so that it does not keep the retired one.
 */
#include "app/procedures/node_town.h"

#include "data/config/level_tables.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "hall/ui_exhibition_hall.h"
#include "platform/random.h"
#include "ui/loading/ui_loading.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// The result refers into the list, which must outlive it. An empty list makes at() throw.
template <class T>
const T& DrawFrom(const std::vector<T>& choices) {
    return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

}  // namespace

void NodeTown::OnEnter() {
    m_levelId = GetData<DataRuntime>()->CurrLevelTable->Id;
    m_sceneId = DrawFrom(CfgLevel::Get(m_levelId).SceneIds);
    const CfgSceneTable& scene = CfgScene::Get(m_sceneId);
    const std::string& music = DrawFrom(scene.Music);
    UITools::OpenWindow<UILoading>(UILoading::Destination{"Scene/" + scene.Res, "Audio/Music/" + music});

    // The exchange puts the new world in place before the old one goes to Retire, so World() never
    // returns null.
    Retire(std::exchange(m_gameWorld, std::make_unique<GameWorld>()));
    m_gameWorld->MusicName = music;
    FsmManager::Instance()->SetGameWorld(World());
}

void NodeTown::OnUpdate() {
    // The scene may take many frames to load, and until then the world has no level to update.
    // OnExit clears the flag, so the next entry waits again.
    if (m_initWorld) m_gameWorld->Update();
}

void NodeTown::OnExit() {
    m_initWorld = false;
    m_gameWorld->Destroy();
    UITools::CloseWindow("UIMain");
    UITools::CloseWindow("UIAllClear");
}

void NodeTown::OnHandleMessage(const IEventMessage& message) {
    if (!message.Is<PlayerEvent::SceneLoadOver>()) return;
    m_initWorld = true;
    m_gameWorld->Init(m_levelId, m_sceneId);
    for (const char* window : {"UIHome", "UIAutoGatherBottom", "UISelectChapter", "UINationalActivity",
                               "UIHomeGetDiamondAd", "UIHomeAddCustomerAd"}) {
        UITools::CloseWindow(window);
    }
    if (const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>()) hall->RunBackGround(true);
    UITools::CloseWindow("UIFunctionUnlock");
    UITools::CloseWindow("UIThiefTips");
}

}  // namespace tide
