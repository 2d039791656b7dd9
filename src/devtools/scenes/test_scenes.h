#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "level/game_world_base.h"

namespace tide {

class EntityPickupObject;

/// A bare level world for trying one performance: a player and nothing else.
class GameWorldEmulator final : public GameWorldBase {
public:
    void Init(int levelId, int sceneId) override;
    void PickUp(Ref<EntityPickupObject>) override {}
    int RoomHasItemNum() const override { return 0; }
    int RoomHasShowNum() const override { return 0; }
    int GetPincerId() const override { return 102; }
};

enum class TestType { Manual, Config };
TIDE_ENUM(TestType, "Manual Config");

/// A developer's scene that plays one object's pick-up, started with `--gm --scene Scene/TestBeach`: Space plays it,
/// Control resets it, Y and N end a mini-game well or badly. Without the developer tools it does nothing.
class TestBeach final : public Component {
public:
    static constexpr int kMadeObjectId = 99999;

    TestType testType = TestType::Manual;
    Vec3 ObjPosition{0.6f, 0.5f, -2.26f};
    std::string PrefabName = "BigShell_01";
    std::string Performance;
    bool IsPincer = true;
    int ObjectId = 1001;

    Ref<GameWorldEmulator> World() const { return m_gameWorld; }
    Ref<EntityPickupObject> PickItem() const;
    bool IsReady() const { return m_ready; }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Routine StartUp();
    void Play();
    void Reset();

    std::unique_ptr<GameWorldEmulator> m_world;
    Ref<GameWorldEmulator> m_gameWorld;
    std::unique_ptr<EntityPickupObject> m_pickItem;
    bool m_started = false;
    bool m_ready = false;
};

/// A developer's scene for the follow camera's shake: releasing A shakes it.
class TestBag final : public Component {
public:
    float shakeDuration = 0.3f;
    Vec3 shakeStrength{0.3f, 0.1f, 0};
    int vibrato = 10;
    float randomness = 90;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace tide
