#pragma once

#include <vector>

#include "ui/windows/canvas_window.h"

namespace tide {

class EntityPickupObject;

/// During the word-collecting event, the word that each object of the room carries floats over it. The level world
/// opens it in the event's levels, hands it the room's objects after every move and tells it of every pick-up.
class UITagsWith3DModel final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnUpdate() override;

    void setSceneObjects(std::vector<Ref<EntityPickupObject>> objects);
    /// Takes the tag off the object that was picked, and off no other of its kind.
    void getPickUpObjects(const EntityPickupObject& picked);

private:
    /// One for each object of the room, in the same order; without a tag for an object that has no word.
    struct Tag {
        int id = 0;
        Ref<EntityPickupObject> object;
        Ref<Node> tranImage;
    };

    void refreshState();

    std::vector<Ref<EntityPickupObject>> m_sceneObjects;
    std::vector<Tag> m_imgTextsBubble;
    Ref<Node> m_template;
};

}  // namespace tide
