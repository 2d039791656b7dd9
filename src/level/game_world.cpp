#include "level/game_world.h"

#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "platform/slot.h"

namespace tide {
namespace {

struct LevelIdSwitch {
    bool enabled = true;
};

Slot<LevelIdSwitch> g_enableLevelId;

}  // namespace

GameWorld::GameWorld() = default;

GameWorld::~GameWorld() = default;

bool GameWorld::EnableLevelID() {
    return g_enableLevelId->enabled;
}

void GameWorld::ChangeLevelIDShow() {
    g_enableLevelId->enabled = !g_enableLevelId->enabled;
}

void GameWorld::Init(int levelId, int sceneId) {
    m_levelId = levelId;
    m_sceneId = sceneId;
    GameWorldBase::Init(levelId, sceneId);
    Initialized = true;
}

void GameWorld::Update() {
    GameWorldBase::Update();
}

void GameWorld::Destroy() {
    GameWorldBase::Destroy();
}

int GameWorld::LevelId() const {
    return m_levelId;
}

void GameWorld::PickUp(Ref<EntityPickupObject> /*pickItem*/) {}
int GameWorld::RoomHasItemNum() const {
    return 0;
}
int GameWorld::RoomHasShowNum() const {
    return 0;
}
int GameWorld::GetPincerId() const {
    return 102;
}
void GameWorld::OnHandleBattleEvent(const IEventMessage& /*message*/) {}
bool GameWorld::HasPickedUpItem(int /*objectId*/) const {
    return false;
}
Ref<EntityPickupObject> GameWorld::GetSceneObjByEventPoolID(int /*eventPoolID*/) const {
    return nullptr;
}
std::vector<Ref<EntityPickupObject>> GameWorld::GetPickupObjectByEventGroup(int /*eventGroup*/) const {
    return {};
}
int GameWorld::GetObjectScore() const {
    return 0;
}
std::string GameWorld::GetItemInfo() const {
    return {};
}
bool GameWorld::IsTaskOver() const {
    return true;
}
void GameWorld::AddFishObj(std::unique_ptr<EntityPickupObject> fish) {
    m_entities.push_back(std::move(fish));
}
bool GameWorld::AddDigItem(const std::string& name, Ref<Node> dig) {
    return m_digItemList.try_emplace(name, dig).second;
}
void GameWorld::RemoveDigItem(const std::string& name) {
    m_digItemList.erase(name);
}
bool GameWorld::IsContinueDig(const std::string& name) const {
    return m_digItemList.contains(name);
}
Ref<Node> GameWorld::GetDigGameObject(const std::string& name) const {
    const auto found = m_digItemList.find(name);
    return found == m_digItemList.end() ? nullptr : found->second;
}
Vec3 GameWorld::GetGridPos(RoomPos room) const {
    return {-GridWidth * static_cast<float>(room.x), 0, -GridHeight * static_cast<float>(room.y)};
}
bool GameWorld::InRoom(const EntityPickupObject& /*object*/, int /*gx*/, int /*gy*/) const {
    return false;
}
void GameWorld::RefreshObjecsVisible(int /*aHeadX*/, int /*aHeadY*/) {}
void GameWorld::CheckDigGuide(bool /*visible*/, int /*poolID*/) {}
void GameWorld::getCurrentRoomObjects() {}
void GameWorld::RefreshGridRange() {}
void GameWorld::InitGrassProgram(const std::string& /*fileName*/) {}
void GameWorld::InitGrassInput() {}
void GameWorld::JudgeGameOver() {}

}  // namespace tide
