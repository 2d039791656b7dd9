/*
 * Holds what a level world shares with its subclasses: the camera set-up, two directors moved on
 * once a frame, wrappers round the follow camera, and the loaned particles. Init finds the main
 * camera by its tag and creates both directors, Update passes them the frame's time, and Destroy
 * ends them and gives everything back. Loans sit in one list in the order they were taken, so they
 * can be returned by name or all together. Until Init has run, the camera moves and Update do
 * nothing, because each checks its pointer first.
 */
#include "level/game_world_base.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/pools/game_object_pool_manager.h"
#include "level/battle_define.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_player.h"
#include "level/performance/action_so.h"
#include "level/performance/simple_director.h"
#include "platform/clock.h"

namespace tide {

GameWorldBase::GameWorldBase() = default;

GameWorldBase::~GameWorldBase() = default;

Ref<EntityPlayer> GameWorldBase::Player() const {
    return player.get();
}

void GameWorldBase::Init(int /*levelId*/, int /*sceneId*/) {
    if (const Ref<Node> eye = Scene::FindWithTag(Camera::kMainTag)) {
        camera = eye->Get<Camera>();
        followCamera = eye->Get<ThirdPersonCamera>();
    }
    if (camera) {
        camera->SetEnabled(true);
        // The horizontal extent of a 40 degree view on a 9:16 screen, kept on other screens, but never narrower.
        const float aspect = camera->Aspect();
        // The half angle is atan(0.20473325 / aspect). At 9:16 (0.5625) that is 20 degrees, so 40
        // in all; a narrower screen of 0.45 gets about 48.9, and a result below Standard_Fov is
        // raised to it.
        const float fov =
            std::max(BattleDefine::Standard_Fov, 2 * std::atan(0.20473325f / aspect) * 180 / std::numbers::pi_v<float>);
        camera->SetFieldOfView(fov);
        // The offset is zero at the standard angle and grows by 0.021 for each degree beyond it.
        BattleDefine::SetPlayerCameraOffset(Vec3(0, 0, (fov - BattleDefine::Standard_Fov) * 0.021f));
    }
    director = std::make_shared<SimpleDirector>();
    parallelDirector = std::make_shared<SimpleDirector>();
}

void GameWorldBase::Update() {
    const float delta = Clock::Delta();
    if (director) director->OnUpdate(delta);
    if (parallelDirector) parallelDirector->OnUpdate(delta);
}

void GameWorldBase::Destroy() {
    if (director) director->OnDestory();
    if (parallelDirector) parallelDirector->OnDestory();
    // The directors are ended first and the loans go back before DestroyAll empties the pools
    // below.
    RestoreCurrentParticle();
    if (player) {
        if (player->Root()) player->Root()->SetActive(false);
        player->Destroy();
        Retire(std::move(player));
    }
    if (GameObjectPoolManager::Exists()) GameObjectPoolManager::Instance()->DestroyAll();
}

void GameWorldBase::TransLookAtCamera(Ref<Node> target, Callback<> onCompleted) {
    // Without a follow camera onCompleted is dropped, not called, here and in the moves below, so
    // a caller must not depend on it to continue.
    if (followCamera) followCamera->TransLookAt(std::move(target), std::move(onCompleted));
}

void GameWorldBase::EndLookAtCamera(Callback<> onCompleted) {
    if (followCamera) followCamera->EndLookAt(std::move(onCompleted));
}

void GameWorldBase::TransLookAtTree(int id, int type, Vec3 point, Callback<> onCompleted) {
    if (followCamera) followCamera->TransLookAtTree(id, type, point, std::move(onCompleted));
}

void GameWorldBase::EndLookAtTree(Callback<> onCompleted) {
    if (followCamera) followCamera->EndLookAtTree(std::move(onCompleted));
}

void GameWorldBase::TransLookAtInsect(Vec3 point, Callback<> onCompleted) {
    if (followCamera) followCamera->TransLookAtInsect(point, std::move(onCompleted));
}

void GameWorldBase::EndLookAtInsect(Callback<> onCompleted) {
    if (followCamera) followCamera->EndLookAtInsect(std::move(onCompleted));
}

void GameWorldBase::TransLookAtCatchFish(Callback<> onCompleted) {
    if (followCamera) followCamera->TransLookAtCatchFish(std::move(onCompleted));
}

void GameWorldBase::EndLookAtCatchFish(Callback<> onCompleted) {
    if (followCamera) followCamera->EndLookAtCatchFish(std::move(onCompleted));
}

void GameWorldBase::ShakeCamera(float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                                bool fadeOut) {
    if (followCamera) followCamera->Shake(duration, strength, vibrato, randomness, snapping, fadeOut);
}

void GameWorldBase::StartDOF() {
    if (followCamera) followCamera->StartDOF();
}

void GameWorldBase::EndDOF() {
    if (followCamera) followCamera->EndDOF();
}

SpawnGameObject GameWorldBase::SpawnParticle(const std::string& name) {
    SpawnGameObject loan = GameObjectPoolManager::Instance()->Spawn(std::string(BattleDefine::ParticleResPath) + name);
    // A name may stand here several times, since each call adds its own loan; RestoreParticle
    // returns them together.
    curParticles.push_back({name, loan});
    return loan;
}

void GameWorldBase::RestoreParticle(const std::string& name) {
    for (auto particle = curParticles.rbegin(); particle != curParticles.rend();) {
        if (particle->name == name) {
            particle->loan.Restore();
            // A reverse iterator's base lies one element further on, so next(particle).base() is
            // the element itself. Erasing gives the position after it, which turned back into a
            // reverse iterator is the element before it: in A, B, A the last A goes and the walk
            // continues at B.
            particle = decltype(particle)(curParticles.erase(std::next(particle).base()));
        } else {
            ++particle;
        }
    }
}

void GameWorldBase::RestoreCurrentParticle() {
    for (auto particle = curParticles.rbegin(); particle != curParticles.rend(); ++particle) particle->loan.Restore();
    curParticles.clear();
}

std::vector<std::string> GameWorldBase::GetActionParticleName(const ActionDataNode& node) {
    std::vector<std::string> names;
    // A lambda cannot name itself, so it receives itself as a parameter to recurse. The name is
    // added before the children are walked, which puts a step's own particle first.
    const auto collect = [&names](const auto& self, const ActionDataNode& step) -> void {
        if (step.Type == EActionNode::Particle && !step.ParticleName.empty() &&
            std::ranges::find(names, step.ParticleName) == names.end()) {
            names.push_back(step.ParticleName);
        }
        for (const ActionDataNode& child : step.Children) self(self, child);
    };
    collect(collect, node);
    return names;
}

}  // namespace tide
