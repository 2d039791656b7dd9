#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "framework/pools/spawn_game_object.h"

namespace tide {

class Camera;
class EntityPickupObject;
class EntityPlayer;
class SimpleDirector;
class ThirdPersonCamera;
struct ActionDataNode;

/// What every level world has: the camera, the player's rig, the two performance directors and the particles that
/// performances show.
class GameWorldBase : public Object {
public:
    GameWorldBase();
    ~GameWorldBase() override;

    /// Sets up the camera and the directors.
    virtual void Init(int levelId, int sceneId);
    /// Moves both directors on by the frame's time.
    virtual void Update();
    virtual void Destroy();
    /// The player tapped the object and may pick it up.
    virtual void PickUp(Ref<EntityPickupObject> pickItem) = 0;
    /// Findable objects in the player's room.
    virtual int RoomHasItemNum() const = 0;
    /// Of those, the ones the magnifier has marked.
    virtual int RoomHasShowNum() const = 0;
    /// The object row of the player's pincer.
    virtual int GetPincerId() const = 0;

    Ref<Camera> GetCamera() const { return camera; }
    Ref<EntityPlayer> Player() const;

    // The follow camera's moves; each does nothing without one.
    void TransLookAtCamera(Ref<Node> target, Callback<> onCompleted = {});
    void EndLookAtCamera(Callback<> onCompleted = {});
    void TransLookAtTree(int id, int type, Vec3 point, Callback<> onCompleted = {});
    void EndLookAtTree(Callback<> onCompleted = {});
    void TransLookAtInsect(Vec3 point, Callback<> onCompleted = {});
    void EndLookAtInsect(Callback<> onCompleted = {});
    void TransLookAtCatchFish(Callback<> onCompleted = {});
    void EndLookAtCatchFish(Callback<> onCompleted = {});
    void ShakeCamera(float duration, Vec3 strength, int vibrato = 10, float randomness = 90, bool snapping = false,
                     bool fadeOut = true);
    void StartDOF();
    void EndDOF();

    /// Takes a copy of "Particle/" + name from its pool and remembers it until restored. The copy may arrive later:
    /// wait on the loan.
    SpawnGameObject SpawnParticle(const std::string& name);
    /// Gives back every remembered copy of that particle, the latest first.
    void RestoreParticle(const std::string& name);
    /// Gives back every remembered particle, the latest first.
    void RestoreCurrentParticle();
    /// The particles a step uses, itself first and then those of its steps, each once.
    static std::vector<std::string> GetActionParticleName(const ActionDataNode& node);

    Ref<Camera> camera;
    Ref<ThirdPersonCamera> followCamera;
    std::unique_ptr<EntityPlayer> player;
    /// Plays an ordinary object's pick-up.
    std::shared_ptr<SimpleDirector> director;
    /// Plays a blind box's opening, so that its contents can be picked meanwhile.
    std::shared_ptr<SimpleDirector> parallelDirector;

protected:
    struct ShownParticle {
        std::string name;
        SpawnGameObject loan;
    };

    std::vector<ShownParticle> curParticles;
};

}  // namespace tide
