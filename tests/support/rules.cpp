/*
 * Starts the game's rule modules without its scenes, for tests that call the managers directly.
 * `StartRules` makes a new save folder and sets the clock, while `RestartRules` closes the running
 * modules and comes back on the same folder. Both go through `Start`, which opens the preferences,
 * and then `StartRulesOnOpenSave`, which builds everything on them. The modules live in slots that
 * `ClearSlots` empties, but the folder is a plain global and stays.
 */
#include "support/rules.h"

#include <optional>

#include "data/energy/energy_manager.h"
#include "data/procedures/fsm_manager.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/module/orvex_engine.h"
#include "hall/museum/exhibition_manager.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/tasks/task_manager.h"
#include "market/customers/market_manager.h"
#include "market/orders/order_manager.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/slot.h"
#include "platform/temp_folder.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/sdk/sdk_util.h"
#include "publisher/web/marlow_web_service_util.h"
#include "standin/stand_in.h"
#include "support/framework.h"
#include "support/tables.h"
#include "ui/windows/window_manager.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

/// No slot, since the save has to outlast them.
std::optional<TempFolder> g_saveFolder;

/// A procedure that loads nothing, so that a test can say where the player is.
class EmptyNode final : public IFsmNode {
public:
    explicit EmptyNode(std::string_view name) : m_name(name) {}
    std::string_view Name() const override { return m_name; }

private:
    // Borrowed, so the name must outlive the node; the `Procedure` constants do.
    std::string_view m_name;
};

void StartPublisher() {
    // Installed before the SDK is initialised, so that the calls that follow find it there.
    StandIn::Install();
    RunToEnd(SDKUtil::Initialize());
    OrvexEngine::CreateModule<SDKManager>(false)->Initialize();
    MarlowWebServiceUtil::InitWebService(Settings::Get("service.app_id"), Settings::Get("service.secret"),
                                         SDKUtil::GetChannelName(), {}, true);
    Node::Create("RemoteConfig")->Add<RemoteConfigManager>();
}

/// In the order of the boot. The window module has no root: it only answers that no window is open.
void CreateRuleModules() {
    OrvexEngine::CreateModule<DataManager>();
    OrvexEngine::CreateModule<WindowManager>();
    // Only these three procedures have a node here.
    OrvexEngine::CreateModule<FsmManager>(FsmManager::CreateParameters{std::make_shared<EmptyNode>(Procedure::kInit),
                                                                       std::make_shared<EmptyNode>(Procedure::kMain),
                                                                       std::make_shared<EmptyNode>(Procedure::kTown)})
        ->StartGame();
    OrvexEngine::CreateModule<RewardManager>();
    OrvexEngine::CreateModule<EnergyManager>();
    OrvexEngine::CreateModule<TaskManager>();
    OrvexEngine::CreateModule<WorkerManager>();
    OrvexEngine::CreateModule<MarketManager>();
    OrvexEngine::CreateModule<AutoGatherManager>();
    OrvexEngine::CreateModule<OrderManager>();
    OrvexEngine::CreateModule<ExhibitionManager>();
    OrvexEngine::CreateModule<FoxActivityManager>();
}

void Start(const std::function<void()>& prepare) {
    // `value` throws when `StartRules` has not made a folder yet.
    Files::SetSaveFolder(g_saveFolder.value().Path());
    Preferences::Open(Files::SaveFolder());
    StartRulesOnOpenSave(prepare);
}

}  // namespace

// Needs `Preferences` to be open already.
void StartRulesOnOpenSave(const std::function<void()>& prepare) {
    StartFramework();
    LoadTables();
    StartPublisher();
    // Runs when tables and publisher are ready but before any rule module exists, so the modules
    // start on what it has written.
    if (prepare) prepare();
    // Without its table no guide ever starts, but each can be marked done.
    LoadAsset<Template>("UIPanel/NewbieGuide")->Instantiate();
    CreateRuleModules();
    // The fox activity finishes its start over some frames; until then the rules are not ready for
    // a test.
    StepUntil([] { return !FoxActivityManager::Instance()->IsWaitInit; });
}

DateTime RulesStartTime() {
    return {2026, 3, 11, 9, 0, 0};
}

void StartRules(const std::function<void()>& prepare) {
    // Replaces the folder of an earlier call, so every call begins with an empty save.
    g_saveFolder.emplace();
    WallClock::Set(RulesStartTime());
    Start(prepare);
}

void RestartRules(TimeSpan away, const std::function<void()>& prepare) {
    // The modules hear of the pause and the quit while they still exist, and may save in answer.
    // The commit has to follow that, and to come before `Start` opens the preferences again.
    Scene::NotifyPause(true);
    Scene::NotifyQuit();
    Preferences::Commit();
    ClearSlots();
    // Moved after the old modules are gone, so that only the new ones meet the later time.
    WallClock::Advance(away);
    Start(prepare);
}

}  // namespace tide
