/*
 * Builds a small level from rows written here and keeps it running for a test. The config tables
 * go in while the shell starts; then come the current level record, the camera, the world's Init
 * and the node that updates the world in every frame. Tests find objects by pool id and end a
 * pick-up by message.
 */
#include "level/level_fixture.h"

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_engine.h"
#include "framework/pools/game_object_pool_manager.h"
#include "level/camera/depth_of_field.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_pickup_object.h"
#include "support/framework.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/shell.h"
#include "support/tables.h"

namespace tide {
namespace {

/// Moves the world on in every frame, as its procedure does.
class WorldDriver final : public Component {
public:
    Ref<GameWorld> world;

private:
    void OnUpdate() override {
        if (world) world->Update();
    }
};

}  // namespace

LevelFixture::LevelFixture(const std::function<void()>& prepare, const std::function<void()>& beforeInit) {
    StartShell(m_player, [&] {
        SetConstants(
            "Width,2\nHigh,3\nCostStep,5\nCostDig,2.9\nChargescene,600\nChargescene1,400\nBonusObject,9999\n"
            "BonusClick,3\nEasterEggClickbasetimes,3\nEasterEggClickRandomtimes,2");
        SetRows<CfgObject>(
            "default,Res,/Fixture/Thing\nId,Group,Type,InBag,Price,StaminaC,AreaNum,Size,Res\n"
            "101,101,0,0,0,0,0,0,/Fixture/Rig\n102,102,0,0,0,0,0,0,/Fixture/Pincer\n"
            "103,103,0,0,0,0,0,0,/Fixture/Hand\n104,104,0,0,0,0,0,0,/Fixture/Hand\n"
            "11,1,0,1,10,2,1,1,/Fixture/Crab\n12,2,0,1,4,1,1,1,/Fixture/Shell\n13,3,5,5,0,7,0,1,/Fixture/Tree\n"
            "14,9999,0,1,50,1,1,1,/Fixture/Pearl\n16,16,9,2,0,0,0,5,/Fixture/Egg");
        SetRows<CfgLevel>(
            "Id,ChapterId,LevelSerial,SceneIds,PowerNum,UnlockItemNum,Target1,TargetName1,TargetNum1\n"
            "1,1,1,1,100,20,1,螃蟹,2");
        SetRows<CfgScene>("Id,Res,RoomNum,StartPoint,BagNumber\n1,Fixture,2_2_0,0_0_0,3");
        SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool\n1,1,1,1\n2,1,2,2\n3,1,3,3\n4,1,4,4\n5,1,5,5\n6,1,6,6");
        // Pos is x_y_z, and the rooms run towards negative x and z: pool 3 at x -2 falls in the
        // second column, pool 4 at z -5 in the second row, and pool 5 in both.
        SetRows<CfgEventpool>(
            "Id,Poolid,Objectid,Weight,Pos,Num\n1,1,11,1,0.2_0_-2,1\n2,2,12,1,-0.3_0_-3,1\n3,3,11,1,-2_0_-2.5,1\n"
            "4,4,13,1,0_0_-5,1\n5,5,14,1,-2_0_-5.5,1\n6,6,16,1,0.5_0_-2,1");
        if (prepare) prepare();
    });
    // Looked up after `prepare` has run, so rows that it puts into CfgLevel count here and must
    // still hold Id 1.
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(1);
    if (beforeInit) beforeInit();

    const Ref<Node> eye = Node::Create("MainCamera");
    eye->SetTag(std::string(Camera::kMainTag));
    eye->SetEuler(Vec3(148, 0, -180));
    eye->Add<Camera>();
    eye->Add<DepthOfField>();
    eye->Add<ThirdPersonCamera>();

    m_world = std::make_unique<GameWorld>();
    m_world->Init(1, 1);
    // Added after Init, so that no frame updates a world that is not set up.
    Node::Create("WorldDriver")->Add<WorldDriver>()->world = m_world.get();
    // The models are only named: each arrives as an empty node.
    StepFrames(4);
    // Errors that name the /Fixture/ paths are expected, so their count is dropped.
    TakeErrors("Fixture/");
}

LevelFixture::~LevelFixture() {
    if (m_world) m_world->Destroy();
}

// Goes by pool because pools 1 and 3 both spawn object 11. Objects without pool data are passed
// over, and null comes back when none matches.
Ref<EntityPickupObject> LevelFixture::Object(int poolId) const {
    for (const Ref<EntityPickupObject>& object : m_world->GetAllObjects()) {
        if (object->EventPoolData && object->EventPoolData->Poolid == poolId) return object;
    }
    return nullptr;
}

void LevelFixture::EndPickUp(int poolId, BattleResult result) const {
    // Set before the message goes out, so that a listener reading the world finds the same result
    // there.
    m_world->BattleResult = result;
    SendMessage(BattleEvent::Action2BattlePickupOver{.PickItem = Object(poolId), .BattleResult = result});
}

}  // namespace tide
