/*
 * Works as a small state machine over three fields: m_hasStart says that an outcome or exit
 * message has come, m_currentNode is the branch being played, and m_isLeaving says that the way
 * out has begun. OnEnter starts a camera move whose callback opens the mini-game's window, except
 * for a blind box, whose window opens at once. OnUpdate idles until OnEventHandle picks a branch,
 * then drives that branch and calls DoTransExit when it has finished. DoTransExit hands OnExit to
 * the camera's return as its callback, so the node still counts as running while the camera
 * travels back.
 */
#include "level/performance/action_condition.h"

#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/game_log.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/entities/object_kinds.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "level/performance/simple_director.h"
#include "level/popups/ui_object_description.h"
#include "minigames/blind_box/ui_open_blind_box.h"
#include "minigames/dig/ui_dig_game.h"
#include "minigames/insect/ui_qte_area_tap.h"
#include "minigames/shake_tree/shake_tree.h"
#include "minigames/shake_tree/ui_shake_tree.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Index 0 is the branch for a win and index 1 the one for a loss.
constexpr std::size_t kBranches = 2;

const CfgObjectTable* RowOf(const Ref<EntityPickupObject>& object) {
    return object && object->Avatar() ? object->Avatar()->TabAvatar() : nullptr;
}

Ref<Node> ModelOf(const Ref<EntityPickupObject>& object) {
    return object && object->Avatar() ? object->Avatar()->GameObj() : nullptr;
}

/// Where the camera looks at a tree: its look point as if the tree had its natural size.
Vec3 TreeLookPoint(const EntityPickupObject& tree, const CfgObjectTable& row) {
    // The avatar is used unchecked: the caller has already got a row from RowOf, which needs an
    // avatar. Without a ShakeTree or a look point, the model's position serves, and without a
    // model the root's.
    const Ref<Node> model = tree.Avatar()->GameObj();
    const Ref<ShakeTree> shake = model ? model->GetInTree<ShakeTree>(Search::All) : nullptr;
    if (!shake || !shake->m_cameraPoint) return model ? model->Position() : tree.Root()->Position();
    const Ref<Node> point = shake->m_cameraPoint;
    const Vec3 placed = point->LocalPosition();
    const Vec3 scale = row.Scale.ToVector3();
    // Dividing by the row's scale cancels the scale that the tree puts on its children. With a
    // scale of 2, a point at local x 4 moves to 2, which the tree stretches back to 4. No axis of
    // the scale may be zero.
    point->SetLocalPosition(placed / scale);
    const Vec3 look = point->Position();
    // The shift serves just the one reading above; left in place, it would shrink the offset again
    // at the next call.
    point->SetLocalPosition(placed);
    return look;
}

void ShowHud(bool shown) {
    if (const Ref<UIMain> hud = UITools::GetWindow<UIMain>(); hud && hud->Go()) hud->Go()->SetActive(shown);
}

}  // namespace

ActionCondition::ActionCondition(SimpleDirector& director, std::vector<std::unique_ptr<ActionNode>> children)
    : ActionNode(director), m_allAction(std::move(children)) {
    // Counts the member, since the parameter has been moved from. Another count gives just this
    // warning, and OnEventHandle copes with a branch that isn't there.
    if (m_allAction.size() != kBranches) GameLog::Warning("ActionCondition Count Isnot 2");
}

ObjectType ActionCondition::Kind() const {
    const CfgObjectTable* row = RowOf(m_pickItem);
    return ObjectType{row ? row->Type : 0};
}

void ActionCondition::OnEnter() {
    ActionNode::OnEnter();
    m_hasStart = false;
    m_currentNode = nullptr;
    m_isLeaving = false;
    const Ref<GameWorld> world = m_player ? m_player->World().As<GameWorld>() : nullptr;
    const CfgObjectTable* row = RowOf(m_pickItem);
    if (world && row) {
        switch (ObjectType{row->Type}) {
            case ObjectType::Insect: {
                const Ref<Node> model = ModelOf(m_pickItem);
                const Vec3 point = model ? model->Position() : m_pickItem->Root()->Position();
                world->TransLookAtInsect(point, Bind(this, &ActionCondition::OnLookInsectDone));
                break;
            }
            case ObjectType::Dig:
                world->TransLookAtCamera(ModelOf(m_pickItem) ? ModelOf(m_pickItem) : m_pickItem->Root(),
                                         Bind(this, &ActionCondition::onMoveDone));
                break;
            case ObjectType::Tree:
                world->TransLookAtTree(row->Id, row->InBag, TreeLookPoint(*m_pickItem, *row),
                                       Bind(this, &ActionCondition::OnLookTreeDone));
                break;
            case ObjectType::BlindBox:
                OpenDescription();
                UITools::OpenWindow<UIOpenBlindBox>(m_pickItem);
                break;
            default: break;
        }
    }
    // Subscribed whatever the switch did. Until one of the two messages arrives, m_hasStart stays
    // false and OnUpdate just waits.
    m_outcome.AddListener(this, &ActionCondition::OnEventHandle);
    m_exit.AddListener(this, &ActionCondition::OnLeave);
}

void ActionCondition::OnLookInsectDone() {
    UITools::OpenWindow<UIQTEAreaTap>(m_pickItem);
    const CfgObjectTable* row = RowOf(m_pickItem);
    // An object without its own BossBGM keeps the music that is playing. OnExit later starts the
    // level's music in either case.
    if (row && !row->BossBGM.empty() && AudioManager::Exists())
        AudioManager::Instance()->PlayMusic("Audio/Music/" + row->BossBGM, true, true);
}

void ActionCondition::onMoveDone() {
    UITools::OpenWindow<UIDigGame>(m_pickItem);
    HideHud();
}

void ActionCondition::OnLookTreeDone() {
    UITools::OpenWindow<UIShakeTree>(m_pickItem);
    HideHud();
}

void ActionCondition::HideHud() {
    ShowHud(false);
}

// Called from OnEnter's blind box case, which has already checked the player's world and the row,
// so both are used unchecked here. The popup opens before any outcome is known, hence the fixed
// true where ActionDescription passes whether the result was a success.
void ActionCondition::OpenDescription() {
    const Ref<GameWorld> world = m_player->World().As<GameWorld>();
    const CfgObjectTable* row = RowOf(m_pickItem);
    const CfgObjectdesTable* description = GetData<DataRuntime>()->GetObjectDes(row->Id);
    const bool first = !world->HasPickedUpItem(row->Id);
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // A common box (IsRare 0) that was picked up before shows nothing; a rare one (IsRare 1) shows
    // its popup each time, unless a guide is running.
    if (!description || !(row->IsRare == 1 || first) || (guides && guides->IsDoingGuide())) return;
    // The box's window ends the blur and closes the popup.
    UIObjectDescription::Open(row->Id, first, true);
    world->StartDOF();
}

void ActionCondition::OnEventHandle(const BattleEvent::ActionBossEvent& message) {
    // One outcome counts: a second message can't start another branch. The exit listener stays, so
    // the player can still leave while the branch plays.
    m_outcome.RemoveAllListener();
    if (const Ref<GameWorld> world = m_player ? m_player->World().As<GameWorld>() : nullptr)
        world->BattleResult = message.IsSuccess ? BattleResult::Success : BattleResult::Failed;
    m_hasStart = true;
    const std::size_t branch = message.IsSuccess ? 0 : 1;
    // With a single child, a win plays it, while a loss asks for index 1, finds none and goes
    // straight to the way out.
    if (branch < m_allAction.size()) {
        m_currentNode = m_allAction[branch].get();
        m_currentNode->OnEnter();
    } else {
        DoTransExit();
    }
}

void ActionCondition::OnLeave(const BattleEvent::ActionExitEvent& /*message*/) {
    if (m_pickItem) m_pickItem->RevertModelClick();
    // m_currentNode points into m_allAction, so it is reset before the children are destroyed.
    m_currentNode = nullptr;
    m_allAction.clear();
    m_hasStart = true;
    DoTransExit();
    const Ref<GameWorld> world = m_player ? m_player->World().As<GameWorld>() : nullptr;
    if (!world) return;
    const bool isBox = Kind() == ObjectType::BlindBox;
    // A blind box is served by the world's parallel director and other objects by its main one, so
    // the kind decides which performance is stopped.
    SimpleDirector* serving = isBox ? world->parallelDirector.get() : world->director.get();
    if (serving) serving->DoExit();
}

bool ActionCondition::OnUpdate(float dt) {
    if (!IsAction() || IsPause()) return false;
    // While leaving, the node still reports true but does no work; the camera's callback will end
    // it.
    if (!m_hasStart || m_isLeaving) return true;
    if (m_currentNode) {
        m_currentNode->OnUpdate(dt);
        if (!m_currentNode->CanDoNext()) return true;
    }
    DoTransExit();
    return true;
}

void ActionCondition::DoTransExit() {
    // Both OnUpdate and OnLeave can get here, and a second pass would start the camera's return
    // again.
    if (m_isLeaving) return;
    m_isLeaving = true;
    const Ref<GameWorld> world = m_pickItem ? m_pickItem->World().As<GameWorld>() : nullptr;
    const Callback<> done = Bind(this, &ActionCondition::OnExit);
    // Without a world there is no camera move to wait for, so the node ends at once. Kinds without
    // a camera move do the same in the default case below.
    if (!world) return OnExit();
    switch (Kind()) {
        case ObjectType::Insect: world->EndLookAtInsect(done); break;
        case ObjectType::Dig: world->EndLookAtCamera(done); break;
        case ObjectType::Tree: world->EndLookAtTree(done); break;
        default: OnExit(); break;
    }
}

void ActionCondition::OnExit() {
    const Ref<GameWorld> world = m_pickItem ? m_pickItem->World().As<GameWorld>() : nullptr;
    if (world) {
        switch (Kind()) {
            // The insect game doesn't hide the HUD in this node, so it has its window closed here
            // instead of the HUD shown.
            case ObjectType::Insect: UITools::CloseWindow<UIQTEAreaTap>(); break;
            case ObjectType::Dig:
            case ObjectType::Tree:
            case ObjectType::BlindBox: ShowHud(true); break;
            default: break;
        }
        if (AudioManager::Exists()) AudioManager::Instance()->PlayMusic("Audio/Music/" + world->MusicName, true, true);
    }
    ActionNode::OnExit();
    m_outcome.RemoveAllListener();
    m_exit.RemoveAllListener();
}

}  // namespace tide
