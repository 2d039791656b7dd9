/*
 * Runs the life of an entity: it makes a root node, loads a model under it and tells subclasses
 * about each stage through virtual hooks. Create ends with OnCreate, while OnPrepareAvatar waits
 * for the model's callback. Destroy undoes both the model and the root, then calls OnDestroy.
 */
#include "level/entities/entity_object.h"

#include <cmath>

#include "data/config/constant_table.h"
#include "engine/scene/node.h"
#include "framework/module/orvex_log.h"
#include "level/entities/anim_behaviour.h"
#include "level/entities/entity_animation.h"
#include "level/entities/entity_avatar.h"
#include "level/game_world_base.h"
#include "ui/ui_tools.h"

namespace tide {

EntityObject::EntityObject(int entityID) : m_entityID(entityID) {}

// Defaulted here because the header only forward-declares the avatar and animation types, and
// their unique_ptrs need the full types to delete them.
EntityObject::~EntityObject() = default;

void EntityObject::Create(Ref<GameWorldBase> world, int avatarID, Vec3 position, Vec3 rotation, AvatarType avatarType) {
    if (m_root) {
        OrvexLog::Error("EntityObject is create yet.");
        return;
    }
    m_world = world;
    m_root = Node::Create("Entity" + std::to_string(m_entityID));
    m_root->SetPosition(position);
    m_root->SetEuler(rotation);
    m_initPosition = position;
    CalculateRoom();
    // The root must exist by now, since the avatar drops a model that finds none. The avatar is
    // stored before its own Create runs, because OnAvatarReady reads m_avatar.
    m_avatar = std::make_unique<EntityAvatar>(*this, avatarID);
    m_avatar->Create(Bind(this, &EntityObject::OnAvatarReady), avatarType);
    OnCreate();
}

void EntityObject::Destroy() {
    if (m_avatar) {
        if (const Ref<Node> model = m_avatar->GameObj()) model->SetActive(false);
        m_avatar->Destroy();
        m_avatar.reset();
    }
    m_charAnim.reset();
    if (m_root) {
        m_root->SetActive(false);
        m_root->Destroy();
        m_root = nullptr;
    }
    // The hook runs last, so an override finds Root(), Avatar() and CharAnim() already null.
    OnDestroy();
}

void EntityObject::Update(float deltaTime) {
    OnUpdate(deltaTime);
    if (m_isPrepareAvatar) OnUpdateAvatar(deltaTime);
}

void EntityObject::HandleEvent(const IEventMessage& message) {
    OnHandleEvent(message);
}

void EntityObject::CalculateRoom() {
    const CfgConstantTable* constant = UITools::GetConstant();
    const float width = constant && constant->Width > 0 ? constant->Width : 1;
    const float high = constant && constant->High > 0 ? constant->High : 1;
    // Floor, not a plain cast, keeps negative rooms apart: with a width of 10, x = -14 gives 1.5
    // and room 1, while x = 6 gives -0.5 and room -1, where a cast would give 0. A missing or
    // non-positive size counts as 1, which avoids dividing by zero.
    m_room = RoomPos(static_cast<int>(std::floor(-(m_initPosition.x - 1) / width)),
                     static_cast<int>(std::floor(-(m_initPosition.z + 1.46f) / high)));
}

void EntityObject::OnAvatarReady() {
    const Ref<Node> model = m_avatar->GameObj();
    m_charAnim = std::make_unique<EntityAnimation>(model ? model->Get<AnimBehaviour>() : nullptr,
                                                   model ? model->Name() : "Entity" + std::to_string(m_entityID));
    OnPrepareAvatar();
    // Set after the hook, so OnUpdateAvatar cannot run before the subclass has prepared its model.
    m_isPrepareAvatar = true;
}

}  // namespace tide
