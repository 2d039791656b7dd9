/*
 * Builds a small level for tests: tables, pools, a camera with its filters, two directors and a
 * player, plus objects placed on request. Perform stores a step list under the name that the
 * object's row refers to, Place creates the object and waits for its model, and Tap hands player
 * and object to a director. From then on a driver component advances the directors once per frame
 * and counts the frames, which is the clock the tests measure by.
 */
#include "level/performance_stage.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/config/object_tables.h"
#include "engine/core/xml.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/module/orvex_engine.h"
#include "framework/pools/game_object_pool_manager.h"
#include "level/camera/depth_of_field.h"
#include "level/camera/post_process_example.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "level/performance/action_so.h"
#include "level/performance/script_object_manager.h"
#include "level/performance/simple_director.h"
#include "platform/clock.h"
#include "support/framework.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

/// Advances the directors as the level's procedure does through the world.
class DirectorDriver final : public Component {
public:
    GameWorld* world = nullptr;
    int frames = 0;

private:
    // The count goes up before the directors run, so a message they send in this update carries
    // this frame's number.
    void OnUpdate() override {
        ++frames;
        const float dt = Clock::Delta();
        if (world->director) world->director->OnUpdate(dt);
        if (world->parallelDirector) world->parallelDirector->OnUpdate(dt);
    }
};

constexpr std::string_view kRig =
    "101,0,0,0,,101,/Test/Rig\n102,0,0,0,,102,/Test/Pincer\n103,0,0,0,,103,/Test/LeftHand\n"
    "104,0,0,0,,104,/Test/Hand\n";

/// Each object's model is its own, and its performance is "Test" + its id.
std::string ObjectRows(std::string_view objects) {
    std::string rows = "Id,Type,Grab_type,InBag,Performance,Group,Res\n" + std::string(kRig);
    while (!objects.empty()) {
        const std::size_t end = objects.find('\n');
        std::string row(objects.substr(0, end));
        // Without the check for the last line, npos + 1 would wrap to 0 and the loop would not
        // end.
        objects = end == objects.npos ? std::string_view() : objects.substr(end + 1);
        if (row.empty()) continue;
        // Counts commas, so a short row is filled up with 1 to four columns: "1001,6" becomes
        // "1001,6,1,1" and then gets Test1001, group 1001 and /Test/Object1001.
        for (auto fields = std::ranges::count(row, ','); fields < 3; ++fields) row += ",1";
        const std::string id = row.substr(0, row.find(','));
        rows += fmt::format("{},Test{},{},/Test/Object{}\n", row, id, id, id);
    }
    return rows;
}

/// The test's models have no template, so each pool makes empty copies after saying so.
void ExcuseMissingModels() {
    TakeErrors("Entity/Test/");
}

}  // namespace

// The world is declared first and so destroyed last, after the objects created in it. The objects
// sit behind pointers, so references handed out stay valid when the vector grows.
struct PerformanceStage::Parts {
    std::unique_ptr<GameWorld> world;
    Ref<DirectorDriver> driver;
    Ref<Node> camera;
    std::vector<std::unique_ptr<EntityPickupObject>> objects;
    int nextId = 2;
};

PerformanceStage::PerformanceStage(std::string_view objects, const std::function<void()>& prepare)
    : m(std::make_unique<Parts>()) {
    StartRules([&] {
        SetRows<CfgObject>(ObjectRows(objects));
        if (prepare) prepare();
    });
    StartResources();
    OrvexEngine::CreateModule<GameObjectPoolManager>();
    OrvexEngine::CreateModule<ScriptObjectManager>();
    OrvexEngine::CreateModule<AudioManager>(AudioManager::CreateParameters{});

    m->camera = Node::Create("Main Camera");
    m->camera->SetTag("MainCamera");
    m->camera->SetPosition({0, 2, 0});
    m->camera->SetEuler({148, 0, -180});
    m->world = std::make_unique<GameWorld>();
    m->world->camera = m->camera->Add<Camera>();
    const Ref<PostProcessExample> dissolve = m->camera->Add<PostProcessExample>();
    dissolve->SetEnabled(false);
    m->camera->Add<DepthOfField>();
    m->world->followCamera = m->camera->Add<ThirdPersonCamera>();
    m->world->director = std::make_unique<SimpleDirector>();
    m->world->parallelDirector = std::make_unique<SimpleDirector>();

    m->world->player = std::make_unique<EntityPlayer>(0);
    m->world->player->Create(m->world.get(), 101, Vec3(0), Vec3(0), AvatarType::WorldAvatar);
    m->world->followCamera->SetFollowTran(m->world->player->Root());
    // The hands may not exist yet. The left one is tested for null and the right ones are not, so
    // this relies on them being set by the time the left one is.
    StepUntil([&] {
        const EntityPlayer& player = *m->world->player;
        return player.leftHand && player.leftHand->IsPrepareAvatar() && player.rightHand->IsPrepareAvatar() &&
               player.rightHand2->IsPrepareAvatar();
    });
    ExcuseMissingModels();

    // Added once the player is ready, so the frames spent waiting are not counted. The world has
    // to be set before the next frame, as the driver does not test it for null.
    m->driver = Node::Create("Directors")->Add<DirectorDriver>();
    m->driver->world = m->world.get();
}

// The objects were created in the world, so they are destroyed before it.
PerformanceStage::~PerformanceStage() {
    for (const std::unique_ptr<EntityPickupObject>& object : m->objects) object->Destroy();
    m->world->Destroy();
}

// The name must match the one that ObjectRows writes in the Performance column. The steps go into
// the XML as they are, so they have to be well formed.
void PerformanceStage::Perform(int objectId, std::string_view steps, std::string_view trail) {
    const std::string name = fmt::format("Test{}", objectId);
    const std::string text = fmt::format(R"(<ActionSO trail="{}">{}</ActionSO>)", trail, steps);
    ScriptObjectManager::Instance()->AddPerformance(
        std::static_pointer_cast<ActionSO>(ReadXmlAsset("Performance/" + name, "ActionSO", ParseXml(text, name))));
}

Ref<EntityPickupObject> PerformanceStage::Place(int objectId, Vec3 at) {
    auto object = std::make_unique<EntityPickupObject>(m->nextId++);
    object->Create(m->world.get(), objectId, 1, nullptr, nullptr, Vec3(0), at);
    const Ref<EntityPickupObject> placed = object.get();
    m->objects.push_back(std::move(object));
    // The driver is already running here, so frames spent on loading the model raise the count.
    StepUntil([&] { return placed->IsPrepareAvatar(); });
    ExcuseMissingModels();
    return placed;
}

// Type 6 goes to the parallel director, the other types to the main one. The performance starts
// within the call, before the next frame, which is why its start carries the tap's frame number.
void PerformanceStage::Tap(const Ref<EntityPickupObject>& object) {
    SimpleDirector& director =
        object->Avatar()->TabAvatar()->Type == 6 ? *m->world->parallelDirector : *m->world->director;
    director.SetActor(m->world->player.get(), object);
    director.Action();
}

void PerformanceStage::Frames(int count) {
    StepFrames(count);
}

void PerformanceStage::Seconds(float seconds) {
    StepSeconds(seconds);
}

int PerformanceStage::Frame() const {
    return m->driver->frames;
}

GameWorld& PerformanceStage::World() const {
    return *m->world;
}

EntityPlayer& PerformanceStage::Player() const {
    return *m->world->player;
}

Ref<Node> PerformanceStage::CameraNode() const {
    return m->camera;
}

}  // namespace tide
