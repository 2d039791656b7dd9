/*
 * Builds a tag for each object that has a word and moves the tags over their objects on every
 * update. The objects may be handed over before the window is created; they are then only stored,
 * and OnCreate builds the tags from them.
 */
#include "level/popups/ui_tags_with_3d_model.h"

#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"

namespace tide {

TIDE_WINDOW(UITagsWith3DModel);

void UITagsWith3DModel::OnCreate() {
    m_template = Find("TextImage");
    // Stays hidden and serves only as the source of clones and as the measure of their height.
    m_template->SetActive(false);
    refreshState();
}

void UITagsWith3DModel::setSceneObjects(std::vector<Ref<EntityPickupObject>> objects) {
    m_sceneObjects = std::move(objects);
    if (IsCreate()) refreshState();
}

void UITagsWith3DModel::refreshState() {
    for (const Tag& tag : m_imgTextsBubble) {
        if (tag.tranImage) tag.tranImage->Destroy();
    }
    m_imgTextsBubble.clear();
    for (const Ref<EntityPickupObject>& object : m_sceneObjects) {
        const CfgObjectTable* row = object && object->Avatar() ? object->Avatar()->TabAvatar() : nullptr;
        if (!row || row->Word == 0) {
            // An entry without a node keeps the list in step with the objects; the later loops
            // skip it.
            m_imgTextsBubble.push_back({.object = object});
            continue;
        }
        const Ref<Node> tag = m_template->Clone(Go());
        tag->SetLocalScale(1);
        tag->SetActive(true);
        FindIn<Text>(*tag, "text")->SetText(CfgTextlist::Get(row->Word).Word);
        m_imgTextsBubble.push_back({row->Id, object, tag});
    }
}

void UITagsWith3DModel::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const float raise = m_template->GetRect().Height();
    for (const Tag& tag : m_imgTextsBubble) {
        if (!tag.tranImage || !tag.object || !tag.object->CatchedTran) continue;
        // Without a main camera the tags gather at the canvas origin, raised by their height.
        const Vec2 at = camera ? ProjectToLocal(*Go(), *camera, tag.object->CatchedTran->Position()) : Vec2(0);
        tag.tranImage->SetLocalPosition(Vec3(at.x, at.y + raise, 0));
    }
}

void UITagsWith3DModel::getPickUpObjects(const EntityPickupObject& picked) {
    for (Tag& tag : m_imgTextsBubble) {
        // Compared by address, since several objects can share one id.
        if (tag.object.Get() != &picked || !tag.tranImage) continue;
        tag.tranImage->Destroy();
        tag = {};
        return;
    }
}

}  // namespace tide
