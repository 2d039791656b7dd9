#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "framework/events/event_message.h"
#include "level/entities/object_kinds.h"

namespace tide {

class EntityAnimation;
class EntityAvatar;
class GameWorldBase;
class Node;

/// A room of the level's grid: x counts along the world's -x axis, y along its -z axis.
using RoomPos = glm::ivec2;

/// Anything that exists in a level run: the player's rig, its hands and every object that can be picked. It owns a
/// root node and a model from the pools, which it gives back when destroyed.
///
/// Ids: 0 is the player, -1 to -3 its hands, 2 and up the spawned objects in spawn order.
class EntityObject : public Object {
public:
    explicit EntityObject(int entityID);
    ~EntityObject() override;

    /// Makes the root at the position (Euler angles in degrees) and starts loading the model.
    void Create(Ref<GameWorldBase> world, int avatarID, Vec3 position, Vec3 rotation, AvatarType avatarType);
    /// Gives the model back to its pool and destroys the root.
    void Destroy();
    /// Nothing in the game drives these two: entities do no work of their own in a frame.
    void Update(float deltaTime);
    void HandleEvent(const IEventMessage& message);

    /// The room of the creation position.
    void CalculateRoom();

    int EntityID() const { return m_entityID; }
    Ref<GameWorldBase> World() const { return m_world; }
    Ref<Node> Root() const { return m_root; }
    /// Null before `Create` and after `Destroy`.
    EntityAvatar* Avatar() const { return m_avatar.get(); }
    /// Null until the model is ready.
    EntityAnimation* CharAnim() const { return m_charAnim.get(); }
    RoomPos Room() const { return m_room; }
    bool IsPrepareAvatar() const { return m_isPrepareAvatar; }
    Vec3 InitPosition() const { return m_initPosition; }

protected:
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnPrepareAvatar() {}
    virtual void OnUpdateAvatar(float /*deltaTime*/) {}
    virtual void OnHandleEvent(const IEventMessage& /*message*/) {}

private:
    void OnAvatarReady();

    int m_entityID;
    Ref<GameWorldBase> m_world;
    Ref<Node> m_root;
    std::unique_ptr<EntityAvatar> m_avatar;
    std::unique_ptr<EntityAnimation> m_charAnim;
    RoomPos m_room{0, 0};
    bool m_isPrepareAvatar = false;
    Vec3 m_initPosition{0};
};

}  // namespace tide
