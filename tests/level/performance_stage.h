#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace tide {

class EntityPickupObject;
class EntityPlayer;
class GameWorld;
class Node;

/// A level without a level: the rules and pools, a world with the player's rig, its camera and its directors, and
/// objects whose performances the test writes. Models have no geometry; a hand or an object is its root. The
/// directors advance once in every frame, as the level's procedure has them do.
///
///     PerformanceStage stage("1001,4");  // object 1001 is a dig
///     stage.Perform(1001, R"(<step type="Audio" sound="pick_grab"/>)");
///     stage.Tap(stage.Place(1001));
///     stage.Frames(2);
class PerformanceStage {
public:
    /// `objects` are rows "Id,Type[,Grab_type[,InBag]]" of `CfgObject`, one a line; both of the last are 1 unless
    /// given. Each object is a group of its own, of its id, and its performance is "Test" + its id. `prepare` may
    /// change further rows before the records are made.
    explicit PerformanceStage(std::string_view objects, const std::function<void()>& prepare = {});
    ~PerformanceStage();

    /// Writes the steps of the object's performance.
    void Perform(int objectId, std::string_view steps, std::string_view trail = "");
    /// The object at its place, with its model ready.
    Ref<EntityPickupObject> Place(int objectId, Vec3 at = Vec3(0, 0, -2.5f));
    /// Starts the pick-up as a tap does.
    void Tap(const Ref<EntityPickupObject>& object);
    void Frames(int count = 1);
    void Seconds(float seconds);
    /// Frames run since the stage was made.
    int Frame() const;

    GameWorld& World() const;
    EntityPlayer& Player() const;
    Ref<Node> CameraNode() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};

}  // namespace tide
