/*
 * Carries out the parts of the boot that finish within one call, for the launcher to make between
 * its waits. Modules come up in layers: resources, then audio, scenes, pools, saved data and
 * windows, then the procedures, then the managers of the game's features. Input, notices and
 * activities follow only when the first procedure has been started. The order matters, since a
 * later layer may use an earlier one while it is being created. Loading that a step sets off can
 * go on after the step has returned.
 */
#include "app/boot_steps.h"

#include "app/procedures/node_init.h"
#include "app/procedures/node_main.h"
#include "app/procedures/node_pack.h"
#include "app/procedures/node_town.h"
#include "data/config/constant_table.h"
#include "data/config/localisation.h"
#include "data/energy/energy_manager.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/control.h"
#include "engine/text/text.h"
#include "framework/assets/patch_manifest.h"
#include "framework/assets/resource_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/input/input_manager.h"
#include "framework/module/orvex_engine.h"
#include "framework/pools/game_object_pool_manager.h"
#include "framework/scenes/scene_manager.h"
#include "hall/income/exhibition_hall_income_manager.h"
#include "hall/museum/exhibition_manager.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/tasks/task_manager.h"
#include "market/customers/market_manager.h"
#include "market/orders/order_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "publisher/compliance/app_rating_manger.h"
#include "publisher/notices/notice_manager.h"
#include "publisher/offers/ui_home_ad_manager.h"
#include "publisher/redeem/activity_manager.h"
#include "publisher/sdk/global_config.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/sdk/sdk_util.h"
#include "publisher/web/marlow_web_service_util.h"
#include "standin/stand_in.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/touch/ui_cursor.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/function_unlock_manager.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

// A fold over the comma operator runs strictly from left to right, so the order of the type
// arguments is the order of creation.
template <class... Modules>
void CreateModules() {
    (OrvexEngine::CreateModule<Modules>(), ...);
}

// The town node has a local of its own because the state machine needs its world straight away.
// NodeTown makes a GameWorld with itself, so World() is already valid here; NodeTown::OnEnter
// passes on each later world.
void CreateProcedures() {
    const auto town = std::make_shared<NodeTown>();
    const FsmManager::CreateParameters nodes{std::make_shared<NodeInit>(), std::make_shared<NodeMain>(), town,
                                             std::make_shared<NodePack>()};
    OrvexEngine::CreateModule<FsmManager>(nodes)->SetGameWorld(town->World());
}

}  // namespace

void Boot::InstallPublisher() {
    StandIn::Install();
}

void Boot::WipeSaveOnFirstRun() {
    if (Preferences::GetInt(kFirstRunKey) == 1) return;
    // The marker is written after the wipe, which would otherwise erase it too, and then each
    // launch would empty the store again.
    Preferences::RemoveAll();
    Preferences::SetInt(kFirstRunKey, 1);
}

// The bundle services must have finished their own initialisation, which the launcher awaits
// before this call.
void Boot::CreateResourceManager(std::shared_ptr<IBundleServices> bundleServices) {
    OrvexEngine::CreateModule<ResourceManager>(ResourceManager::CreateParameters{
        .LocationRoot = std::string(PatchDefine::LocationRoot),
        .BundleServices = std::move(bundleServices),
        .DecryptServices = std::make_shared<OffsetDecrypterServices>(),
        .AutoReleaseInterval = 1,
    });
}

void Boot::CreateGameModules() {
    Text::SetTranslator(UILocalization::GetLanguage);
    MarlowWebServiceUtil::InitWebService(Settings::Get("service.app_id"), Settings::Get("service.secret"),
                                         SDKUtil::GetChannelName(), MarlowSdkUtils::Ids().OpenId, true);

    // Constants() throws when its row is missing, so the tables have to be loaded before this
    // line.
    OrvexEngine::CreateModule<AudioManager>(AudioManager::CreateParameters{Constants().FadeIn, Constants().FadeOut});
    // One handler gives the controls their click sound. It looks the manager up at each tap and is
    // added only once that manager exists.
    Control::AnyTapped().Add([](Control&) { AudioManager::Instance()->PlaySound("Audio/UI/sfx_click1"); });
    CreateModules<SceneManager, GameObjectPoolManager, DataManager, WindowManager>();
    CreateProcedures();
    CreateModules<RewardManager, EnergyManager, TaskManager, WorkerManager, MarketManager, AutoGatherManager,
                  OrderManager, ExhibitionManager, FunctionUnlockManager, AppRatingManger, FoxActivityManager,
                  UIHomeAdManager>();
}

void Boot::StartGame() {
    // Control gets here only after the launch screen has cleared the launcher's Wait, which on one
    // channel takes the player's consent.
    SDKManager::Instance()->UserAgreed();
    FsmManager::Instance()->StartGame();
    NewbieGuideManager::Instance()->InitNewbieGuideTable();
    ExhibitionHallIncomeManager::Instance()->InitData();

    // A press that comes before the root is prepared is dropped, not kept for later.
    const auto openCursor = [](Vec3 position) {
        // A press may come in the few frames that the root takes to load.
        if (WindowManager::Instance()->Root()->IsPrepare()) UITools::OpenWindow<UICursor>(position);
    };
    OrvexEngine::CreateModule<InputManager>(InputManager::CreateParameters{openCursor});
    CreateModules<NoticeManager, ActivityManager>();
    GlobalConfig::InterstitialAdCanPlay = false;
}

}  // namespace tide
