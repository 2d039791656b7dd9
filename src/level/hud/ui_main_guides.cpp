// The guides that the HUD drives. A step on an object moves the marker "ClickItemGuideArea" over the object's model;
// completing it taps the object for the player. The step that counts as current is the guide's row at its index, which
// is still the one just completed while its action runs and until the next step is set up.

#include "data/config/level_tables.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/camera.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/model_click.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "minigames/fishing/catch_fish_area.h"
#include "minigames/fishing/pool_manager.h"
#include "platform/log.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"

namespace tide {
namespace {

// Pools of the objects that the guides point at.
constexpr int kFirstLevelFirstPool = 10101;
constexpr int kFirstLevelSecondPool = 10102;
constexpr int kSecondLevelGrassPool = 10201;
constexpr int kSecondLevelUpperPool = 10206;
constexpr int kSecondLevelLastPool = 10205;
constexpr int kTreePool = 10305;
constexpr int kDigPool = 20121;
constexpr int kExhibitDigPool = 20631;
constexpr int kInsectPool = 60101;

// Steps that decide what comes next.
constexpr int kStepCutFirstGrass = 10102;
constexpr int kStepTapUncovered = 10103;
constexpr int kStepCutSecondGrass = 10301;
constexpr int kStepTapUnderGrass = 10302;
constexpr int kStepMoveUp = 10303;
constexpr int kStepTapUpper = 10304;
constexpr int kStepTaskDetails = 11001;

/// How far above an object's model the marker sits.
constexpr float kObjectHeight = 0.1f;
constexpr float kTreeHeight = 0.57f;
constexpr float kDigHeight = 0.2f;
/// The grass needs a moment to fall before the guide points at what it hid.
constexpr float kAfterGrassDelay = 1;
constexpr float kExhibitTipDelay = 0.1f;

NewbieGuideManager& Guides() {
    return *NewbieGuideManager::Instance();
}

Ref<ModelClick> TapHandlerOf(const EntityPickupObject& object) {
    if (object.modelClick) return object.modelClick;
    const Ref<Node> model = object.Avatar() ? object.Avatar()->GameObj() : nullptr;
    return model ? model->GetInTree<ModelClick>(Search::All) : nullptr;
}

/// A scene guide runs in the scene whose id is its first row's `StageId`, until it is done.
bool IsSceneGuideDue(NewbieGuideType type, int sceneId) {
    return !Guides().IsDoneGuide(type) && Guides().GetGuidesUnlockIslandIdByType(type) == sceneId;
}

}  // namespace

int UIMain::CurrentStepId() {
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    return sequence ? sequence->StepId() : 0;
}

bool UIMain::GuideHoldsTheRoom() {
    if (!Guides().IsDoingMyGuide(NewbieGuideType::SecondLevel)) return false;
    const int step = CurrentStepId();
    // Until the find under the grass is shown: the step on it is supplied a moment after the grass is cut.
    return step == 0 || step == kStepCutSecondGrass;
}

void UIMain::TapObject(Ref<EntityPickupObject> object) {
    if (!object) return;
    if (const Ref<ModelClick> click = TapHandlerOf(*object)) click->OnPointerClick(PointerEvent{});
}

bool UIMain::GuideToObject(NewbieGuideType type, bool start, int poolId, float height, float delay,
                           Callback<Ref<EntityPickupObject>> onComplete) {
    const Ref<GameWorld> world = World();
    const Ref<EntityPickupObject> object = world ? world->GetSceneObjByEventPoolID(poolId) : nullptr;
    if (!object || !TapHandlerOf(*object)) return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Ref<Node> model = object->Avatar() ? object->Avatar()->GameObj() : nullptr;
    const Vec3 base = model ? model->Position() : object->Root()->Position();

    NewbieGuideData step{.target = Find("ClickItemGuideArea"),
                         .clickAction = Bind(this, [onComplete, object] { onComplete(object); })};
    const NewbieGuideManager::WorldPoint point{*camera, base + Vec3(0, height, 0)};
    if (start) {
        Guides().Start3DNewbieGuide(type, std::move(step), point, delay);
    } else {
        Guides().Add3DNewbieGuide(type, std::move(step), point, delay);
    }
    return true;
}

// First level: tap the first find, cut the grass over the second, tap that one.

void UIMain::CheckStartFirstLevelGuide() {
    if (Guides().IsDoneGuide(NewbieGuideType::FirstLevel) || !Guides().IsShowLevelOfGuide(NewbieGuideType::FirstLevel))
        return;
    GuideToObject(NewbieGuideType::FirstLevel, true, kFirstLevelFirstPool, kObjectHeight, 0, &UIMain::TapObject);
}

void UIMain::CheckAddFirstLevelGuide() {
    if (!Guides().IsDoingMyGuide(NewbieGuideType::FirstLevel)) return;
    const float delay = CurrentStepId() == kStepCutFirstGrass ? kAfterGrassDelay : 0;
    GuideToObject(NewbieGuideType::FirstLevel, false, kFirstLevelSecondPool, kObjectHeight, delay,
                  Bind(this, [this](Ref<EntityPickupObject> object) {
                      const int step = CurrentStepId();
                      if (step == kStepCutFirstGrass) {
                          CheckAddFirstLevelGuide();
                      } else if (step == kStepTapUncovered) {
                          TapObject(object);
                      }
                  }));
}

// Second level: cut the grass, tap what it hid, go up a room and tap the two finds there.

void UIMain::CheckStartSecondLevel() {
    if (Guides().IsDoneGuide(NewbieGuideType::SecondLevel) ||
        !Guides().IsShowLevelOfGuide(NewbieGuideType::SecondLevel))
        return;
    GuideToObject(NewbieGuideType::SecondLevel, true, kSecondLevelGrassPool, kObjectHeight, 0,
                  Bind(this, [this](Ref<EntityPickupObject>) { CheckAddSecondLevel(); }));
}

void UIMain::CheckAddSecondLevel() {
    if (!Guides().IsDoingMyGuide(NewbieGuideType::SecondLevel)) return;
    const int step = CurrentStepId();
    int pool = 0;
    if (step == kStepCutSecondGrass) {
        pool = kSecondLevelGrassPool;
    } else if (step == kStepMoveUp) {
        pool = kSecondLevelUpperPool;
    } else if (step == kStepTapUpper) {
        pool = kSecondLevelLastPool;
    } else {
        return;
    }
    const float delay = step == kStepCutSecondGrass ? kAfterGrassDelay : 0;
    GuideToObject(NewbieGuideType::SecondLevel, false, pool, kObjectHeight, delay, &UIMain::TapObject);
}

void UIMain::CheckAddBtnUpGuide() {
    if (!Guides().IsDoingMyGuide(NewbieGuideType::SecondLevel)) return;
    const int step = CurrentStepId();
    if (step != 0 && step != kStepTapUnderGrass) return;
    Guides().Add2DNewbieGuide(NewbieGuideType::SecondLevel,
                              {.target = Find("BtnUpGuide"), .clickAction = Bind(this, [this] { ClickArrow(0, 1); })});
}

// The first step of each mini-game's guide.

void UIMain::CheckStartShakeTree() {
    if (!IsSceneGuideDue(NewbieGuideType::ShakeTree, m_currentSceneID)) return;
    GuideToObject(NewbieGuideType::ShakeTree, true, kTreePool, kTreeHeight, 0, &UIMain::TapObject);
}

void UIMain::CheckStartDigGame() {
    if (!IsSceneGuideDue(NewbieGuideType::DigGame, m_currentSceneID)) return;
    GuideToObject(NewbieGuideType::DigGame, true, kDigPool, kDigHeight, 0, &UIMain::TapObject);
}

void UIMain::CheckStartDigExhibits() {
    if (!IsSceneGuideDue(NewbieGuideType::DigExhibits, m_currentSceneID)) return;
    GuideToObject(NewbieGuideType::DigExhibits, true, kExhibitDigPool, kDigHeight, 0, &UIMain::TapObject);
}

void UIMain::CheckStartQTEGuide() {
    if (!IsSceneGuideDue(NewbieGuideType::QTE, m_currentSceneID)) return;
    GuideToObject(NewbieGuideType::QTE, true, kInsectPool, kObjectHeight, 0, &UIMain::TapObject);
}

void UIMain::CheckStartCatchFishGuide() {
    if (!IsSceneGuideDue(NewbieGuideType::CatchFish, m_currentSceneID)) return;
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    if (!pools || pools->CatchFishAreaInScene().empty() || !camera) {
        Log::Error("[Game] 关卡未配置抓鱼水域");
        return;
    }
    const Ref<CatchFishArea> water = pools->CatchFishAreaInScene().front();
    const Ref<Node> spot = water ? water->GetNode().FindDescendant("ClickArea1") : nullptr;
    if (!spot) {
        Log::Error("[Game] 关卡未配置抓鱼水域");
        return;
    }
    Guides().Start3DNewbieGuide(NewbieGuideType::CatchFish,
                                {.target = Find("ClickItemGuideArea"),
                                 .clickAction = Bind(this,
                                                     [water] {
                                                         if (!water) return Log::Error("[Game] 关卡未配置抓鱼水域");
                                                         water->OnPointerClick(PointerEvent{});
                                                     })},
                                {*camera, spot->Position()});
}

// The task list, once a task is done: open the details, read them, close them.

void UIMain::CheckStartTaskGuide() {
    if (!Guides().IsDoneGuide(NewbieGuideType::ShakeTree) || Guides().IsDoneGuide(NewbieGuideType::Task) ||
        Guides().IsDoingMyGuide(NewbieGuideType::Task))
        return;
    Guides().Start2DNewbieGuide(NewbieGuideType::Task,
                                {.target = Find("TaskGuideArea"), .clickAction = Bind(this, [this] {
                                                                      OpenFirstTaskDetails();
                                                                      CheckAddTaskGuide();
                                                                  })});
}

void UIMain::CheckAddTaskGuide() {
    if (!Guides().IsDoingMyGuide(NewbieGuideType::Task)) return;
    NewbieGuideData step;
    if (CurrentStepId() == kStepTaskDetails) {
        step.clickAction = Bind(this, [this] {
            CloseQuest();
            CheckAddTaskGuide();
        });
    }
    Guides().Add2DNewbieGuide(NewbieGuideType::Task, std::move(step));
}

void UIMain::OpenFirstTaskDetails() {
    if (m_questRow != 0) ToggleQuest(0);
}

// The exhibit tip, after the first exhibit's note has closed.

void UIMain::OnValueItemTips() {
    if (Guides().IsDoneGuide(NewbieGuideType::ExhibitsTips)) return;
    Guides().Start2DNewbieGuide(
        NewbieGuideType::ExhibitsTips,
        {.clickAction =
             Bind(this, [] { Guides().Add2DNewbieGuide(NewbieGuideType::ExhibitsTips, {}, kExhibitTipDelay); })},
        kExhibitTipDelay);
}

}  // namespace tide
