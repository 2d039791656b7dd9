/*
 * Takes the player from the finished boot to the first playable procedure. Entering the node
 * starts one routine, which builds the window root and the loading cover, reports a damaged save,
 * waits for the SDK and then for a login, and picks the next procedure. Neither wait has a time
 * limit: a slow SDK brings up a quit button, and a failed login brings up the launch screen's
 * retry panel.
 */
#include "app/procedures/node_init.h"

#include "app/ui_patch.h"
#include "data/levels/data_level.h"
#include "data/save/data_manager.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_player_setting.h"
#include "framework/module/orvex_engine.h"
#include "framework/pools/game_object_pool_manager.h"
#include "framework/util/game_log.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"
#include "ui/windows/canvas_root.h"

namespace tide {
namespace {

/// Far from every level, so that no other camera sees the windows.
constexpr Vec3 kUIRootPosition{1000, 0, 1};
constexpr double kSdkPatienceSeconds = 60;

// Waits for each part in turn, so that the steps after it can open windows at once.
Routine BuildShell() {
    const Ref<CanvasRoot> root = WindowManager::Instance()->CreateUIRoot<CanvasRoot>("UIPanel/UIRoot");
    co_await root;
    root->Go()->SetPosition(kUIRootPosition);
    // The pool holds the layout, so that the cover is there in the very frame it is asked for.
    const auto loadingPool = GameObjectPoolManager::Instance()->CreatePool("UIPanel/UILoading", 0, true);
    co_await loadingPool;
    const Ref<UITips> tips = UITools::OpenWindow<UITips>();
    co_await tips;
}

// Needs the window root, and so runs after BuildShell. Without a file set aside it does nothing;
// otherwise the dialog names the file but not its folder.
void TellOfDamagedSave() {
    if (const auto file = Preferences::SetAsideFile()) {
        UITools::ShowDialog(UITools::GetLanguage("Save_Damaged", file->filename().string()), nullptr);
    }
}

// Passing 60 seconds does not end the loop. It only switches the quit button on, and the start
// goes on if the SDK still finishes later.
Routine AwaitSdk(Ref<Node> quitButton) {
    const double start = Clock::RealTime();
    while (!SDKManager::Instance()->IsSdkInitFinished()) {
        co_await NextFrame();
        if (Clock::RealTime() - start >= kSdkPatienceSeconds) quitButton->SetActive(true);
    }
}

// Only failure is handled here. StartUp polls IsLoginIn instead of relying on this callback, so a
// login that succeeds through UIPatch::LoadAgainClick lets it go on as well. The screen is tested
// because the answer may come when it is gone.
void LogIn(Ref<UIPatch> launchScreen) {
    SDKManager::Instance()->SDKAccoutLoginIn([launchScreen](bool success, int code) {
        GameLog::Log(Format("登录返回::{0},{1}", success, code));
        if (!success && launchScreen) launchScreen->LoginFail();
    });
}

Routine StartUp() {
    MarlowSdkUtilsReporterCommon::marlow_game_init(4, "初始化init场景", 0, "");
    co_await BuildShell();
    TellOfDamagedSave();

    RemoteConfigManager::Instance()->StartGet();
    const Ref<Node> launchScreen = Scene::FindWithTag(UIPatch::kTag);
    const Ref<Node> quitButton = launchScreen->FindChild("@Disconnected");
    co_await AwaitSdk(quitButton);

    const Ref<SDKManager> sdk = SDKManager::Instance();
    MarlowSdkUtilsReporterCommon::marlow_game_init(6, "等待实名制", 0, "");
    LogIn(launchScreen->Get<UIPatch>());
    co_await Until([&] { return sdk->IsLoginIn(); });

    GameLog::Log(Format("OpenUdid : {0}", sdk->GetOpenUdid()));
    MarlowSdkUtilsReporterCommon::marlow_game_init(7, "开始进入主场景", 0, "");
    sdk->InitCrashReporter();
    const bool isNewPlayer = GetData<DataLevel>()->LevelId == DataLevel::kFirstLevelId;
    FsmManager::Instance()->Transition(isNewPlayer ? Procedure::kTown : Procedure::kMain);
}

}  // namespace

void NodeInit::OnEnter() {
    AudioPlayerSetting::InitAudioSetting();
    OrvexEngine::StartCoroutine(StartUp());
}

}  // namespace tide
