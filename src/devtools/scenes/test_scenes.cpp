/*
 * Runs two developer scenes that try out one thing each. TestBeach starts the engine, and its
 * start-up routine creates the modules it needs, builds a small world with a player and one pickup
 * object, and then lets key presses play or reset that object's performance through the world's
 * director. Two flags gate its update: m_started lets the modules tick while loading goes on, and
 * m_ready holds back the keys until the object exists. TestBag shakes the follow camera found on
 * the node with the main camera tag.
 */
#include "devtools/scenes/test_scenes.h"

#include "data/config/constant_table.h"
#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/assets/decrypt_services.h"
#include "framework/assets/local_bundle_services.h"
#include "framework/assets/patch_manifest.h"
#include "framework/assets/resource_manager.h"
#include "framework/config/config_manager.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_engine.h"
#include "framework/module/orvex_log.h"
#include "framework/pools/game_object_pool_manager.h"
#include "level/battle_event.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_animation.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/performance/action_so.h"
#include "level/performance/script_object_manager.h"
#include "level/performance/simple_director.h"
#include "platform/log.h"
#include "platform/system.h"

namespace tide {
namespace {

constexpr int kPlayerAvatar = 101;

/// The developer's scenes are no part of a player's game.
bool Allowed() {
    if (System::DeveloperMode()) return true;
    Log::Warning("A test scene needs the developer tools (--gm)");
    // Quitting is only requested here, so the caller still goes on running and has to stop by
    // itself when it gets false.
    System::RequestQuit();
    return false;
}

// Looks at the control flag of key-down events rather than at one certain key. Repeats are left
// out, so a key held down counts once.
bool ControlPressed() {
    return std::ranges::any_of(Input::Events(), [](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && event.control && !event.repeat;
    });
}

}  // namespace

TIDE_COMPONENT(TestBeach);
TIDE_COMPONENT(TestBag);

void GameWorldEmulator::Init(int levelId, int sceneId) {
    // The base is set up before the player, which is created with a reference to this world.
    GameWorldBase::Init(levelId, sceneId);
    player = std::make_unique<EntityPlayer>(0);
    player->Create(Ref<GameWorldBase>(this), kPlayerAvatar, Vec3(0), Vec3(0), AvatarType::WorldAvatar);
}

Ref<EntityPickupObject> TestBeach::PickItem() const {
    return m_pickItem ? Ref<EntityPickupObject>(m_pickItem.get()) : nullptr;
}

void TestBeach::OnStart() {
    if (!Allowed()) return;
    OrvexEngine::Initialize(Ref<Component>(this), &OrvexLog::ToEngineLog);
    // Set before the routine starts, because OnUpdate must tick the modules while the routine is
    // still waiting for its loads.
    m_started = true;
    StartRoutine(StartUp());
}

// The order matters: the bundle services are initialised before the resource manager gets them,
// the tables are loaded before a row is read, and the performance is loaded before its particles
// are looked up. The pickup object comes last, when all that it may use is there.
Routine TestBeach::StartUp() {
    const auto bundles = std::make_shared<LocalBundleServices>();
    co_await bundles->InitializeAsync(false);
    OrvexEngine::CreateModule<ResourceManager>(ResourceManager::CreateParameters{
        .LocationRoot = std::string(PatchDefine::LocationRoot),
        .BundleServices = bundles,
        // The packed bundles are those of the game, which are read through its decrypter.
        .DecryptServices = std::make_shared<OffsetDecrypterServices>(),
        .AutoReleaseInterval = 1});
    const Ref<ConfigManager> tables = OrvexEngine::CreateModule<ConfigManager>();
    // Just these three tables are loaded, so anything tried in this scene that reads another table
    // needs it added here.
    std::vector<LoadPair> only;
    only.push_back({&CfgAutoGenerateLanguage::Schema(), std::string("Config/AutoGenerateLanguage")});
    only.push_back({&CfgConstant::Schema(), std::string("Config/Constant")});
    only.push_back({&CfgObject::Schema(), std::string("Config/Object")});
    co_await tables->LoadConfigs(std::move(only));

    // In Config mode the row of ObjectId names the performance, which is why this waits for the
    // tables. Otherwise the component's own field does. An empty name skips both the load above
    // the world and the particle pools.
    const std::string performance = testType == TestType::Config ? CfgObject::Get(ObjectId).Performance : Performance;
    const Ref<ScriptObjectManager> performances = OrvexEngine::CreateModule<ScriptObjectManager>();
    if (!performance.empty()) co_await performances->LoadConfig(performance);

    const Ref<GameObjectPoolManager> pools = OrvexEngine::CreateModule<GameObjectPoolManager>();
    OrvexEngine::CreateModule<EventManager>();
    m_world = std::make_unique<GameWorldEmulator>();
    m_gameWorld = Ref<GameWorldEmulator>(m_world.get());
    m_world->Init(0, 0);
    if (const Asset<ActionSO> action = performance.empty() ? nullptr : performances->GetPerformance(performance)) {
        // Collects each particle name once, so that no pool is asked for twice. A trail "A" and
        // nodes that name A, B and B give the list A, B.
        std::vector<std::string> names;
        if (!action->Trail.empty()) names.push_back(action->Trail);
        for (const ActionDataNode& node : action->Actions) {
            for (const std::string& name : GameWorldBase::GetActionParticleName(node)) {
                if (std::ranges::find(names, name) == names.end()) names.push_back(name);
            }
        }
        std::vector<Ref<GameObjectCollector>> loading;
        loading.reserve(names.size());
        for (const std::string& name : names) loading.push_back(pools->CreatePool("Particle/" + name, 0, false));
        co_await NextFrame();
        // A null pool counts as done, so one that could not be made does not hold up the start.
        // The list lives in the routine's frame, so the reference to it stays valid across the
        // waits.
        co_await Until([&loading] {
            return std::ranges::all_of(loading,
                                       [](const Ref<GameObjectCollector>& pool) { return !pool || pool->IsDone(); });
        });
    }

    int avatar = ObjectId;
    if (testType != TestType::Config) {
        // The pickup object is created by table id, so a manual set-up needs a row of its own. It
        // is added under kMadeObjectId from the component's fields; the prefab "BigShell_01"
        // becomes the resource "/BigShell_01".
        CfgObjectTableEx row;
        row.SetID(kMadeObjectId);
        row.SetRes("/" + PrefabName);
        row.SetPerformId(Performance);
        row.SetUsePincer(IsPincer);
        CfgObject::AddTable(row);
        avatar = kMadeObjectId;
    }
    m_pickItem = std::make_unique<EntityPickupObject>(1);
    m_pickItem->Create(Ref<GameWorldBase>(m_world.get()), avatar, 1, nullptr, nullptr, Vec3(0), ObjPosition);
    // Play and Reset use the world and the object without a null check, so this must stay the last
    // step.
    m_ready = true;
}

void TestBeach::OnUpdate() {
    if (!m_started) return;
    OrvexEngine::Update();
    // The world appears midway through the start-up routine and is updated from then on, even
    // before the keys are accepted.
    if (!m_world) return;
    m_world->Update();
    if (!m_ready) return;
    // Space goes first, so a frame with both keys plays and does not reset.
    if (Input::KeyPressed(Key::Space)) {
        Play();
    } else if (ControlPressed()) {
        Reset();
    }
    if (Input::KeyPressed(Key::Y)) SendMessage(BattleEvent::ActionBossEvent{true});
    if (Input::KeyPressed(Key::N)) SendMessage(BattleEvent::ActionBossEvent{false});
}

void TestBeach::Play() {
    SimpleDirector& director = *m_world->director;
    // A running performance is left alone. The actors are handed over again before each play,
    // ahead of the parsing that follows.
    if (director.IsPerforming()) return;
    director.SetActor(Ref<EntityPlayer>(m_world->player.get()), PickItem());
    director.ParseAndDoPerformance();
}

void TestBeach::Reset() {
    SimpleDirector& director = *m_world->director;
    if (director.IsPerforming()) return;
    director.SetActor(Ref<EntityPlayer>(m_world->player.get()), PickItem());
    // The director reverts its own changes first; the lines below then put the object back by
    // hand, so their values are the ones that last.
    director.DoRevert();
    const Ref<Node> root = m_pickItem->Root();
    if (!root) return;
    // Detached before it is placed, so that a parent given to it during the performance has no
    // effect on where it ends up.
    root->SetParent(nullptr);
    if (EntityAnimation* animation = m_pickItem->CharAnim()) animation->Play("idle", 0.15f, 0);
    root->SetPosition(ObjPosition);
    root->SetRotation(Quat(1, 0, 0, 0));
}

void TestBeach::OnDestroy() {
    // The object goes before the world it was created with. Either may be null if the scene ends
    // before start-up has made it.
    if (m_pickItem) m_pickItem->Destroy();
    if (m_world) m_world->Destroy();
}

void TestBeach::Describe(Fields& fields) {
    fields("testType", testType);
    fields("ObjPosition", ObjPosition);
    fields("PrefabName", PrefabName);
    fields("Performance", Performance);
    fields("IsPincer", IsPincer);
    fields("ObjectId", ObjectId);
}

void TestBag::OnStart() {
    Allowed();
}

void TestBag::OnUpdate() {
    // The mode is asked again because OnStart keeps no result, and updates can still come after
    // the quit request.
    if (!System::DeveloperMode() || !Input::KeyReleased(Key::A)) return;
    const Ref<Node> eye = Scene::FindWithTag(Camera::kMainTag);
    if (const Ref<ThirdPersonCamera> follow = eye ? eye->Get<ThirdPersonCamera>() : nullptr) {
        follow->Shake(0.3f, shakeStrength, vibrato, randomness, false, true);
    }
}

void TestBag::Describe(Fields& fields) {
    fields("shakeDuration", shakeDuration);
    fields("shakeStrength", shakeStrength);
    fields("vibrato", vibrato);
    fields("randomness", randomness);
}

}  // namespace tide
