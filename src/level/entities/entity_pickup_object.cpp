/*
 * Adds to an entity what a tappable object needs: its table rows, its click and highlight
 * components, its attachment points and up to two pooled particle effects. Create stores the rows
 * and starts the base creation; once the model is ready, OnPrepareAvatar wires the components and
 * requests the effects. A tap comes from ModelClick through HandleClick to the world. Until the
 * model is ready, the component references are null, which the accessors check.
 */
#include "level/entities/entity_pickup_object.h"

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "framework/pools/game_object_pool_manager.h"
#include "level/battle_define.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/model_bound.h"
#include "level/entities/model_click.h"
#include "level/entities/model_point.h"
#include "level/game_world_base.h"
#include "minigames/pick_tree/pick_from_tree.h"

namespace tide {

EntityPickupObject::EntityPickupObject(int entityID) : EntityObject(entityID) {}

EntityPickupObject::~EntityPickupObject() {
    // The base destructor does not call OnDestroy, so an object released without Destroy gives its
    // effects back here.
    RestoreSpawn();
}

void EntityPickupObject::Create(Ref<GameWorldBase> world, int avatarID, int count, const CfgSpawnTable* spawn,
                                const CfgEventpoolTable* pool, Vec3 rotation, Vec3 fallbackPosition) {
    // The rows are stored before the base Create because OnPrepareAvatar and PlaceTrail read the
    // pool row when the models arrive.
    EventPoolData = pool;
    tabSpawn = spawn;
    m_num = count;
    const Vec3 position = pool ? pool->Pos.ToVector3() : fallbackPosition;
    EntityObject::Create(std::move(world), avatarID, position, rotation, AvatarType::WorldAvatar);
    haveShaked = false;
}

void EntityPickupObject::HandleClick() {
    // The local reference holds the world through the call. This object may be released during the
    // pick-up, so nothing of it is used afterwards.
    if (const Ref<GameWorldBase> world = World()) world->PickUp(this);
}

void EntityPickupObject::RestoreSpawn() {
    m_spawnGo.Restore();
    m_rareGo.Restore();
}

bool EntityPickupObject::IsBoundShow() const {
    return modelBound && modelBound->IsShow();
}

void EntityPickupObject::SetBoundShow(bool shown) {
    if (modelBound) modelBound->SetShow(shown);
}

int EntityPickupObject::EventGroup() const {
    return tabSpawn ? tabSpawn->EventGroup : 0;
}

int EntityPickupObject::EventLayer() const {
    return tabSpawn ? tabSpawn->EventLayer : 0;
}

void EntityPickupObject::RevertModelClick() {
    if (modelClick) modelClick->SetEnabled(true);
}

void EntityPickupObject::TransModelClick() {
    // The handler ignores the event's contents, so an empty one will do. The object runs all of
    // its own checks, as for a direct tap.
    if (modelClick) modelClick->OnPointerClick(PointerEvent{});
}

Ref<Node> EntityPickupObject::RootParticle() const {
    return boxCollider ? Ref<Node>(boxCollider->GetNode()) : Root();
}

void EntityPickupObject::OnDestroy() {
    // The trail and the rare sparkle both go back, whether or not a performance returned them already.
    RestoreSpawn();
}

void EntityPickupObject::OnPrepareAvatar() {
    // The model is present here: the avatar calls back only after it has placed one.
    const Ref<Node> model = Avatar()->GameObj();
    modelClick = model->Get<ModelClick>();
    if (modelClick) {
        modelClick->SetOwner(this);
        // A copy back from its pool comes as its last object left it, with the click that its pick-up turned off.
        modelClick->SetEnabled(true);
    }
    // A tree needs to know which pool row and object it stands for, so it is set up only when
    // there is a row.
    if (const Ref<PickFromTree> tree = model->GetInTree<PickFromTree>(Search::All); tree && EventPoolData) {
        tree->Init(EventPoolData->Poolid, EventPoolData->Objectid);
    }
    const Ref<ModelPoint> points = model->Get<ModelPoint>();
    // Each point falls back to the root by itself, so a model may define some and leave out
    // others. They are set before the effects are requested, because PlaceRare attaches to
    // TrailPoint.
    CatchedTran = points && points->CatchedPoint ? points->CatchedPoint : Root();
    LHandTran = points && points->LeftHandPoint ? points->LeftHandPoint : Root();
    TrailPoint = points && points->TrailPoint ? points->TrailPoint : Root();
    boxCollider = model->Get<BoxCollider>();
    // The model's own collider comes first, then one elsewhere in its tree. It is switched on
    // whatever state the pooled copy came back in.
    if (!boxCollider) boxCollider = model->GetInTree<BoxCollider>(Search::All);
    if (boxCollider) boxCollider->SetEnabled(true);
    // One mark for each copy, however often it comes back from its pool, and cleared.
    modelBound = model->GetOrAdd<ModelBound>();
    modelBound->SetShow(false);

    const std::string trail = Avatar()->GetTrail();
    if (!trail.empty()) {
        m_spawnGo = GameObjectPoolManager::Instance()->Spawn(std::string(BattleDefine::ParticleResPath) + trail);
        m_spawnGo.Completed(Bind(this, &EntityPickupObject::PlaceTrail));
    }
    const CfgObjectTable* row = Avatar()->TabAvatar();
    // The rare effect needs both the flag and a name; a row with IsRare at 1 and an empty
    // RareEffect spawns nothing.
    if (row && row->IsRare == 1 && !row->RareEffect.empty()) {
        m_rareGo =
            GameObjectPoolManager::Instance()->Spawn(std::string(BattleDefine::ParticleResPath) + row->RareEffect);
        m_rareGo.Completed(Bind(this, &EntityPickupObject::PlaceRare));
    }
}

void EntityPickupObject::PlaceTrail(Ref<Node> trail) {
    // PlaceRare clears the rotation, so the pool row's angles must be applied after it.
    PlaceRare(trail);
    if (EventPoolData) trail->SetLocalEuler(EventPoolData->Rotate.ToVector3());
}

void EntityPickupObject::PlaceRare(Ref<Node> rare) {
    // A pooled effect may still carry the transform of its last use, so position, rotation and
    // scale are all reset under the new parent.
    rare->SetParent(TrailPoint ? TrailPoint : Root(), Keep::Local);
    rare->SetLocalPosition(Vec3(0));
    rare->SetLocalRotation(Quat(1, 0, 0, 0));
    rare->SetLocalScale(1);
    rare->SetActive(true);
}

}  // namespace tide
