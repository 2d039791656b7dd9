/*
 * Runs the boot as one routine spread over many frames, while the same component updates the
 * engine's modules in each frame. Awake sets up the platform, the publisher's services and the
 * developer tools. The routine then creates the modules in the order of their dependencies and
 * reports through TargetNum, which the launch screen's bar follows. It stops at two flags that the
 * launch screen clears: once before the resources, and once before the game starts.
 */
#include "app/game_launcher.h"

#include "app/boot_steps.h"
#include "data/config/game_tables.h"
#include "devtools/show_fps.h"
#include "engine/gui/gui_pass.h"
#include "engine/scene/node.h"
#include "framework/assets/local_bundle_services.h"
#include "framework/config/config_manager.h"
#include "framework/console/developer_console.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_engine.h"
#include "level/performance/script_object_manager.h"
#include "platform/system.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/sdk/sdk_util.h"

namespace tide {
namespace {

// Where each stage ends on the progress scale. The loaders get the address of TargetNum with their
// upper bound, so the tables have the span from 0.1 to 0.5 and the performances that from 0.5 to
// 0.85.
constexpr float kResourcesReady = 0.1f;
constexpr float kTablesReady = 0.5f;
constexpr float kPerformancesReady = 0.85f;

/// Apart from the launcher, so that the GUI pass does not run at all in a player's game.
class ConsoleOverlay final : public GuiComponent {
    void OnGUI() override {
        if (GetNode().Get<GameLauncher>()->TargetNum >= 1) DeveloperConsole::Draw();
    }
};

void InitAppliaction() {
    constexpr int kLowMemoryMegabytes = 3 * 1024;
    // The limit is 3072 MB and belongs to the lower cap: a device with 3072 MB gets 45 frames, one
    // with 4096 MB gets 60.
    System::SetFrameCap(System::Device().memoryMegabytes <= kLowMemoryMegabytes ? 45 : 60);
}

}  // namespace

TIDE_COMPONENT(GameLauncher);

void GameLauncher::OnAwake() {
    IsGM = System::DeveloperMode();
    Boot::InstallPublisher();
    MarlowSdkUtilsReporterCommon::marlow_game_init(1, "初始化应用", 0, "");
    InitAppliaction();
    if (IsGM) {
        DeveloperConsole::Initialize();
        GetNode().Add<ConsoleOverlay>();
        ShowFPS::Create();
    }
    OrvexEngine::Initialize(this, OrvexLog::ToEngineLog);
}

void GameLauncher::OnUpdate() {
    OrvexEngine::Update();
}

Routine GameLauncher::CreateGameModules() {
    // Comes before the SDK and the data manager start, so that the wipe cannot take away what they
    // store.
    Boot::WipeSaveOnFirstRun();
    co_await SDKUtil::Initialize();
    MarlowSdkUtilsReporterCommon::marlow_game_init(2, "初始化核心模块", 0, "");
    OrvexEngine::CreateModule<SDKManager>(IsGM)->Initialize();
    co_await Until([this] { return !WaitMv; });

    OrvexEngine::CreateModule<EventManager>();
    const auto bundleServices = std::make_shared<LocalBundleServices>();
    co_await bundleServices->InitializeAsync(false);
    Boot::CreateResourceManager(bundleServices);
    TargetNum = kResourcesReady;

    const Ref<ConfigManager> tables = OrvexEngine::CreateModule<ConfigManager>();
    co_await tables->LoadConfigs(GameLoadPairs(), &TargetNum, kTablesReady);
    TargetNum = kTablesReady;

    const Ref<ScriptObjectManager> performances = OrvexEngine::CreateModule<ScriptObjectManager>();
    co_await performances->LoadConfigs(&TargetNum, kPerformancesReady);
    TargetNum = kPerformancesReady;

    Boot::CreateGameModules();
    // Must come before the wait. The bar counts as full above 0.98, which a target of 0.85 never
    // lets it reach, and only a full bar leads to Wait being cleared; in the other order both
    // sides would wait for ever.
    TargetNum = 1;
    co_await Until([this] { return !Wait; });
    Boot::StartGame();
}

}  // namespace tide
