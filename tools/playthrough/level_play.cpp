/*
 * Plays one level of the game the way a finger on the screen would, in small turns: a call of
 * PlayLevel does one thing and returns, so it has to be called again until the level is left. A
 * turn first hands an open mini-game window to its own method, then waits while the level is busy,
 * and otherwise lets PickNext choose an object, walk to its room and tap it. When the power is
 * gone or PickNext finds nothing worth doing, LeaveLevel notes the open tasks in the journal and
 * goes out. The counts in Tries and the world kept in m_world tie the turns together, and both are
 * renewed when another world appears.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "minigames/blind_box/open_blind_box_manager.h"
#include "minigames/dig/dig_game.h"
#include "minigames/dig/ui_dig_game.h"
#include "minigames/fishing/catch_fish_area.h"
#include "minigames/fishing/catch_fish_manager.h"
#include "minigames/fishing/fish_path.h"
#include "minigames/fishing/pool_manager.h"
#include "minigames/insect/ui_qte_area_tap.h"
#include "minigames/insect/ui_qte_area_tap_cursor.h"
#include "minigames/insect/ui_qte_tap_area_item.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "minigames/shake_tree/fall_item.h"
#include "playthrough/bot.h"
#include "support/guide.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Objects of this Type are passed over by PickNext's search, as they are caught at a water area
// and not tapped in a room.
constexpr int kFish = 8;
/// Taps that brought nothing before an object is given up for this visit.
constexpr int kTriesPerObject = 4;

Vec2 OnScreen(Vec3 at) {
    return Vec2(Camera::Main()->WorldToScreen(at));
}

// Turns fractions of the screen into pixels, so strokes fit whatever size the camera has: on 1000
// by 2000, (0.5, 0.995) becomes (500, 1990).
Vec2 Screen(float x, float y) {
    const Vec2 size = Camera::Main()->PixelSize();
    return {size.x * x, size.y * y};
}

// A finished task no longer counts, so an object stops being wanted once the last open task that
// names it is done.
bool Wanted(const GameWorld& world, int objectId) {
    return std::ranges::any_of(world.taskInfos, [&](const TaskInfo& task) {
        return !task.IsDone() && std::ranges::find(task.ObjectIds, objectId) != task.ObjectIds.end();
    });
}

// TryFind lets a task name an id that has no row in the object table; such an id simply counts as
// no fish.
bool WantsFish(const GameWorld& world) {
    return std::ranges::any_of(world.taskInfos, [&](const TaskInfo& task) {
        return !task.IsDone() && std::ranges::any_of(task.ObjectIds, [](int id) {
            const CfgObjectTable* row = CfgObject::TryFind(id);
            return row && row->Type == kFish;
        });
    });
}

// Both bounds are strict and leave a margin of two pixels: at a width of 1000, x = 3 passes while
// 2 and 998 do not.
bool OnTheScreen(Vec2 at) {
    const Vec2 size = Camera::Main()->PixelSize();
    return at.x > 2 && at.y > 2 && at.x < size.x - 2 && at.y < size.y - 2;
}

// Counts steps along the grid without diagonals, which is how WalkTo moves: from (0, 0) to (2, -1)
// it is 3.
int Distance(glm::ivec2 a, glm::ivec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

/// How often each object has been tapped in vain, for the level being played.
std::map<int, int>& Tries() {
    // The map outlives a call because one turn taps at most one object. Looking up an id with []
    // enters it with a count of 0, so an object not yet tapped needs no setup.
    static std::map<int, int> tries;
    return tries;
}

}  // namespace

// The order of the checks matters: each later one relies on the world being ready, known and idle,
// as established by those before it.
void Bot::PlayLevel() {
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    // Between levels the counts are dropped, so that an entity id met again in the next level
    // starts with all its tries.
    if (!world || !world->Initialized || m_player.IsShown("UILoading")) {
        Tries().clear();
        m_player.Wait(0.5);
        return;
    }
    if (world.Get() != m_world) {
        // A level's guide begins once its task list has settled.
        m_world = world.Get();
        Tries().clear();
        m_player.WaitUntil([&] { return !m_player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
        m_player.Wait(2.5);
        return;
    }
    // Asked ahead of the busy check, so that an open mini-game is played even while the director
    // performs or the exit button cannot be tapped.
    if (PlayMiniGame(*world)) return;
    if (world->director->IsPerforming() || world->IsMoving || !m_player.CanTap("UIMain/BtnExit")) {
        m_player.Wait(0.3);
        return;
    }
    // Without power the level is left even if tasks are still open; LeaveLevel then writes them
    // down.
    if (world->Power <= 0) {
        LeaveLevel();
        return;
    }
    if (PickNext(*world)) return;
    LeaveLevel();
}

// Returns true when the turn was used, even if no tap came of it, and false when the level has
// nothing more to offer, upon which PlayLevel leaves.
bool Bot::PickNext(GameWorld& world) {
    const bool tasksDone = world.IsTaskOver();
    // The tasks first; then whatever else the power allows, for the stalls.
    const float spare = tasksDone ? 0.3f : 0.0f;
    // With the tasks done, play stops once less than three tenths of the level's power is left: of
    // 50, a power of 15 still goes on and 14 does not. With tasks open the limit is 0, which the
    // power cannot be under here, since PlayLevel has already left at 0.
    if (world.Power < ToInt(static_cast<float>(world.TabLevel->PowerNum) * spare)) return false;
    Ref<EntityPickupObject> best;
    int bestScore = 1 << 30;
    for (const Ref<EntityPickupObject>& object : world.sceneObjects) {
        if (!object || !object->Avatar() || !object->Avatar()->TabAvatar()) continue;
        // Without this limit an object that never reacts would be chosen again turn after turn and
        // the level would not end.
        if (Tries()[object->EntityID()] >= kTriesPerObject) continue;
        const int id = object->Avatar()->TabAvatar()->Id;
        if (CfgObject::Get(id).Type == kFish) continue;
        const bool wanted = Wanted(world, id);
        if (!tasksDone && !wanted) continue;
        // A room of distance weighs 10 and being unwanted 5, so the 5 only decides between objects
        // equally far away: a wanted one two rooms off scores 20 and loses to an unwanted one next
        // door with 15. On equal scores the first in the scene's list stays.
        const int score = Distance(object->Room(), world.currentGridPos) * 10 + (wanted ? 0 : 5);
        if (score < bestScore) {
            bestScore = score;
            best = object;
        }
    }
    if (!best) {
        // Fishing comes last, when no object is left to tap but an open task still asks for a
        // fish. If the tap on the water opens UICatchFish, a later turn passes it to PlayFishing.
        if (!tasksDone && WantsFish(world)) {
            for (const Ref<CatchFishArea>& water : PoolManager::Instance()->CatchFishAreaInScene()) {
                // Water with no fish path has nothing to aim at, as PlayFishing takes its target
                // from the front of this list.
                if (!water || water->m_fishPathList.empty()) continue;
                WalkTo(world, glm::ivec2(water->m_grid));
                const Ref<Node> spot = water->GetNode().FindDescendant("ClickArea1");
                m_player.Tap(OnScreen(spot ? spot->Position() : water->GetNode().Position()));
                m_player.Wait(1);
                return true;
            }
        }
        return false;
    }
    WalkTo(world, best->Room());
    // The walk lets the game run on, so the object chosen before it may be gone by now; the turn
    // then ends and the next one chooses afresh.
    if (!best || !best->Root()) return true;
    const Ref<EntityPickupObject> target = best;
    // Counted before the room is compared, so that an object whose room cannot be reached also
    // uses up its tries and is given up in the end.
    ++Tries()[target->EntityID()];
    if (world.currentGridPos != target->Room()) return true;
    const Vec2 at = OnScreen(target->Root()->Position() + Vec3(0, 0.08f, 0));
    const Ref<Node> model = target->Avatar()->GameObj();
    // A part of the model that no button covers, as a person would tap it.
    if (model && m_player.CanTap(model)) {
        m_player.Tap(model);
    } else if (OnTheScreen(at) && OnTheScreen(at + Vec2(40, 0)) && OnTheScreen(at - Vec2(40, 0))) {
        // The bare point is used only with 40 pixels of screen to either side, the width the
        // stroke below needs.
        m_player.Tap(at);
    } else {
        return true;
    }
    m_player.Wait(0.5);
    // The count already includes this visit, so the first one ends with the tap and the second to
    // fourth add the stroke, 80 pixels from right to left. The object is asked for again because
    // the tap may have removed it.
    if (target && !world.director->IsPerforming() && Tries()[target->EntityID()] >= 2) {
        // Nothing came of the tap: grass, perhaps, which a held finger cuts.
        m_player.Press(at + Vec2(40, 0));
        m_player.MoveTo(at - Vec2(40, 0), 0.6);
        m_player.Release();
    }
    return true;
}

// Takes one arrow per pass, first along x and then along y: from (0, 0) to (2, 1) it taps right,
// right, up. It reports no result, so a caller that needs the room must compare currentGridPos
// afterwards. The 12 passes also bound a walk in which taps do not change the room.
void Bot::WalkTo(GameWorld& world, glm::ivec2 room) {
    for (int step = 0; world.currentGridPos != room && step < 12; ++step) {
        const glm::ivec2 from = world.currentGridPos;
        const char* arrow = room.x > from.x   ? "UIMain/BtnRight"
                            : room.x < from.x ? "UIMain/BtnLeft"
                            : room.y > from.y ? "UIMain/BtnUp"
                                              : "UIMain/BtnDown";
        // A pick-up's show or a guide's pause holds the arrows for a moment, as a person would see.
        m_player.WaitUntil([&] { return !world.director->IsPerforming() && !world.IsMoving; }, "the level to settle",
                           30);
        // Whatever was handled may have changed the screen or the room, so the arrow is worked out
        // again; the pass still counts towards the 12.
        if (HandleInterruptions()) continue;
        if (!m_player.CanTap(arrow)) {
            m_journal.NoteFault(fmt::format("level {}: no way from room {} {} towards {} {}", world.TabLevel->Id,
                                            from.x, from.y, room.x, room.y));
            m_journal.TakeShot(m_player, "no_way");
            return;
        }
        m_player.TapWhenReady(arrow);
        m_player.WaitUntil([&] { return !world.IsMoving; }, "the walk");
        m_player.Wait(0.3);
    }
}

// Does nothing but wait when the exit cannot be tapped, leaving the attempt to a later turn.
void Bot::LeaveLevel() {
    if (!m_player.CanTap("UIMain/BtnExit")) {
        m_player.Wait(0.5);
        return;
    }
    // The report is put together before the exit is tapped, while the level's objects can still be
    // asked for their places.
    if (const Ref<GameWorld> world = FsmManager::Instance()->GameWorld(); world && !world->IsTaskOver()) {
        std::string left;
        for (const TaskInfo& task : world->taskInfos) {
            if (task.IsDone()) continue;
            left += " " + task.ToString();
            for (const int id : task.ObjectIds) {
                const bool inLevel =
                    std::ranges::any_of(world->sceneObjects, [&](const Ref<EntityPickupObject>& object) {
                        return object && object->Avatar() && object->Avatar()->TabAvatar()->Id == id;
                    });
                // For a wanted id 105 that is still in the scene this gives " [105 here]",
                // followed by the room, screen position and tries of each such object; a bare "
                // [105]" means the level holds none.
                left += fmt::format(" [{}{}]", id, inLevel ? " here" : "");
                for (const Ref<EntityPickupObject>& object : world->sceneObjects) {
                    if (!object || object->Avatar()->TabAvatar()->Id != id) continue;
                    const Vec2 at = OnScreen(object->Root()->Position());
                    left +=
                        fmt::format(" room {} {} at {:.0f} {:.0f} active {} layer {} group {} tries {}",
                                    object->Room().x, object->Room().y, at.x, at.y, object->Root()->IsActiveInTree(),
                                    object->EventLayer(), object->EventGroup(), Tries()[object->EntityID()]);
                }
            }
        }
        m_journal.NoteFault(fmt::format("level {}: left room {} {} with power {} and tasks open:{}",
                                        world->TabLevel->Id, world->currentGridPos.x, world->currentGridPos.y,
                                        world->Power, left));
    }
    m_player.TapWhenReady("UIMain/BtnExit");
    m_player.Wait(0.5);
    // The confirming dialog is optional: if it does not come up, the exit tap alone has to do.
    if (m_player.CanTap("BtnDlgOK")) m_player.TapWhenReady("BtnDlgOK");
    m_player.Wait(1);
}

// Plays at most one window per call and returns true if it found one, which ends PlayLevel's turn.
// A window still open afterwards is taken up again on the next turn.
bool Bot::PlayMiniGame(GameWorld& world) {
    if (UITools::GetWindow("UIDigGame")) {
        PlayDig();
    } else if (UITools::GetWindow("UIShakeTree")) {
        PlayShakeTree();
    } else if (UITools::GetWindow("UICatchFish")) {
        PlayFishing(world);
    } else if (UITools::GetWindow("UIQTEAreaTap")) {
        PlayInsect();
    } else if (UITools::GetWindow("UIPickFromTree")) {
        PlayPickTree(world);
    } else if (UITools::GetWindow("UIOpenBlindBox")) {
        PlayBlindBox(world);
    } else {
        return false;
    }
    return true;
}

// Clears the dig area in level strokes, then deals with whichever ending comes: the power dialog,
// a guide's hold steps or the Drag button.
void Bot::PlayDig() {
    m_player.WaitFor("UIDigGame/Back");
    m_player.Wait(1.1);
    const Ref<UIDigGame> window = UITools::GetWindow<UIDigGame>();
    const Ref<NewbieGuideSequence> guide = NewbieGuideSequence::Instance();
    // A pass makes up to 17 strokes, from 0.9 to 0.1 of the height in steps of 0.05. The second
    // pass goes over what the first left, and does nothing if 99.9 percent is already reached.
    for (int pass = 0; pass < 2; ++pass) {
        for (float y = 0.9f; window && y > 0.08f && window->Game()->Percent() < 0.999f; y -= 0.05f) {
            // This leaves only the current pass; the next one meets the same dialog at once and
            // leaves too, so the dialog is answered below the loops.
            if (m_player.CanTap("BtnPowerOK")) break;
            if (guide->IsStepShown() || guide->PlayingType() != NewbieGuideType::Default) {
                // The guide's own steps come between the strokes.
                const int step = AwaitGuideStep(m_player);
                // These two steps are worked with strokes, so digging goes on during them; another
                // step ends the pass and is left to the code below.
                if (step != 11403 && step != 11404) break;
            }
            // The finger stays down for the whole figure. On 1000 by 2000 with y = 0.9 it runs
            // from (500, 1990) to (500, 1800), then to x = 40 and across to x = 960.
            m_player.Press(Screen(0.5f, 0.995f));
            m_player.MoveTo(Screen(0.5f, y), 0.5);
            m_player.MoveTo(Screen(0.04f, y), 0.4);
            m_player.MoveTo(Screen(0.96f, y), 0.8);
            m_player.Release();
            m_player.Step(2);
        }
    }
    if (m_player.CanTap("BtnPowerOK")) {
        // Without videos the offer must be declined, since accepting it leads into Watch. Either
        // way the method returns, and if the window stays open the next turn digs on.
        if (!m_options.videos) {
            m_player.TapWhenReady("BtnPowerCancel");
        } else {
            m_player.TapWhenReady("BtnPowerOK");
            Watch();
        }
        return;
    }
    // A dig step ends with a finger held in its hole; then the guide's steps pull.
    for (int press = 0; press < 3 && guide->IsStepShown() && (guide->StepId() == 11403 || guide->StepId() == 11404);
         ++press) {
        // Asked anew for each press, because the guide may have moved on to its other step and
        // thus to another hole.
        const Vec2 hole = GuideHole(m_player);
        m_player.Press(hole);
        m_player.MoveTo(hole + Vec2(0, -20), 0.3);
        m_player.Release();
        m_player.Wait(0.5);
    }
    // The work is in the condition: guide steps are handled one after another until none is left.
    while (HandleGuide()) {
    }
    if (m_player.CanTap("UIDigGame/Drag")) {
        m_player.Tap("UIDigGame/Drag");
        m_player.Wait(0.3);
        if (m_player.CanTap("ContentYes")) m_player.TapWhenReady("ContentYes");
    }
    m_player.Wait(1);
}

void Bot::PlayShakeTree() {
    if (m_player.CanTap("UIShakeTree/StartShakeButton")) {
        m_player.TapWhenReady("UIShakeTree/StartShakeButton");
        m_player.Step(2);
    }
    // At most 1200 passes, so a game that shows neither result window nor closes cannot hold the
    // bot forever.
    for (int frame = 0; frame < 30 * 40; ++frame) {
        if (m_player.CanTap("UIShakeTreeSuccess/OkButton") || m_player.CanTap("UIShakeTreeFail/OkButton") ||
            !UITools::GetWindow("UIShakeTree")) {
            break;
        }
        if (HandleGuide()) continue;
        bool tapped = false;
        const Vec2 screen = Camera::Main()->PixelSize();
        // The items move between passes, so they are searched afresh each time and only one is
        // tapped per pass; a list kept from before would give stale positions.
        for (const Ref<Node>& top : Scene::AllTopNodes()) {
            for (const Ref<FallItem>& item : top->GetAllInTree<FallItem>()) {
                if (item->Kind() != FallItem::kCollect || !item->GetNode().IsActiveInTree()) continue;
                const Vec2 at = OnScreen(item->GetNode().Position());
                // Keeps taps away from the edges: on 1000 by 2000, x must lie between 40 and 960
                // and y between 200 and 1600.
                if (at.x > 40 && at.x < screen.x - 40 && at.y > 200 && at.y < screen.y * 0.8f) {
                    m_player.Tap(at);
                    tapped = true;
                    break;
                }
            }
            if (tapped) break;
        }
        // Lets the game move on when nothing was in reach, so that the next search sees new
        // positions.
        if (!tapped) m_player.Step();
    }
    for (const char* ok : {"UIShakeTreeSuccess/OkButton", "UIShakeTreeFail/OkButton", "UIShakeTreeBreak/OkButton"}) {
        if (m_player.CanTap(ok)) m_player.TapWhenReady(ok);
    }
    m_player.Wait(1);
}

// Each attempt throws the net once, by first measuring how the sight bead follows the finger and
// then working out where the finger must go. A guide step, a hidden button or a missing bead costs
// an attempt.
void Bot::PlayFishing(GameWorld& world) {
    for (int attempt = 0; attempt < 12 && UITools::GetWindow("UICatchFish"); ++attempt) {
        if (HandleGuide()) continue;
        const std::vector<Ref<CatchFishArea>>& waters = PoolManager::Instance()->CatchFishAreaInScene();
        const auto water = std::ranges::find_if(waters, [](const Ref<CatchFishArea>& area) {
            return area && !area->m_fishPathList.empty() && CatchFishManager::Instance()->IsCatchFish();
        });
        const bool guided = NewbieGuideSequence::Instance()->IsStepShown();
        // Under a guide the throw is made regardless of power and tasks, as the guide would not go
        // on otherwise; without one it takes a power of at least 100 and an open task for a fish.
        if (water == waters.end() || (!guided && (world.Power < 100 || !WantsFish(world)))) break;
        if (!m_player.IsShown("UICatchFish/CatchFishBtn")) {
            m_player.Wait(0.5);
            continue;
        }
        const Vec2 aim = OnScreen((*water)->m_fishPathList.front()->ShadowPosition());
        const Vec2 stick = Target("UICatchFish/CatchFishBtn").ShownPoint();
        m_player.Press(stick);
        m_player.Step(2);
        const Vec2 probe(30, 30);
        m_player.MoveTo(stick + probe);
        m_player.Step(2);
        // The bead's place is read next, so without a bead the finger is lifted and the attempt
        // given up.
        if (!m_player.IsShown("UICatchFish/SightBead")) {
            m_player.Release();
            continue;
        }
        const Vec2 first = ScreenPosition(*m_player.Find("UICatchFish/SightBead"));
        m_player.MoveTo(stick + probe * 2.0f);
        m_player.Step(2);
        const Vec2 second = ScreenPosition(*m_player.Find("UICatchFish/SightBead"));
        // Two readings 30 pixels apart give the bead's travel per pixel of finger, and from that
        // its place at rest. If x reads 560 and then 620, the ratio is 2 and the centre 560 - 2 *
        // 30 = 500.
        const Vec2 ratio = (second - first) / probe;
        const Vec2 centre = first - ratio * probe;
        // With a centre of 500, a ratio of 2 and an aim of 700, the finger goes 100 pixels from
        // the stick. The magnitude is kept at 0.01 or more to avoid dividing by zero, and the sign
        // is put back afterwards, so a bead that moves against the finger is still led the right
        // way.
        m_player.MoveTo(stick + (aim - centre) / glm::max(glm::abs(ratio), Vec2(0.01f)) * glm::sign(ratio));
        m_player.Step(2);
        m_player.Release();
        // The next attempt must not start while the net is out, as it would measure the bead in
        // the middle of a throw.
        m_player.WaitUntil([] { return !CatchFishManager::Instance()->IsThorwFishingNet(); }, "the throw", 20);
        m_player.Wait(0.5);
        while (HandleInterruptions()) {
        }
    }
    if (m_player.CanTap("UICatchFish/Back")) m_player.TapWhenReady("UICatchFish/Back");
    m_player.Wait(1);
}

void Bot::PlayInsect() {
    if (!m_player.IsShown("UIQTEAreaTap/BtnTap")) {
        m_player.Wait(0.5);
        return;
    }
    const Ref<UIQTEAreaTap> game = UITools::GetWindow<UIQTEAreaTap>();
    if (!game) return;
    // A closed window also ends the wait, and the loop below then does not run.
    m_player.WaitUntil([&] { return !game || game->State() != UIQTEAreaTap::GameState::None; }, "the sweep", 10);
    for (int frame = 0; game && game->State() == UIQTEAreaTap::GameState::Started && frame < 30 * 30; ++frame) {
        const Ref<UIQTETapAreaItem> area = game->GetCurrAreaItem();
        const Ref<UIQTEAreaTapCursor> cursor = game->Cursor();
        // A result of 0 from CompareTo, given the cursor's place and direction, is the moment to
        // tap. Area and cursor are fetched again on each pass, since the area to hit can change.
        if (area && cursor &&
            area->CompareTo(cursor->_currPosPercent, cursor->_moveDir == QTEAreaTap::CursorMoveDir::Right2Left) == 0) {
            m_player.Tap("UIQTEAreaTap/BtnTap");
        } else {
            m_player.Step();
        }
    }
    m_player.Wait(1);
}

// Picks one fruit per pass until none is found, the Back button is gone or 12 passes are over.
void Bot::PlayPickTree(GameWorld& world) {
    m_player.Wait(0.5);
    for (int pick = 0; pick < 12 && m_player.IsShown("UIPickFromTree/Back"); ++pick) {
        Ref<EntityPickupObject> fruit;
        for (const Ref<EntityPickupObject>& object : world.GetAllObjects()) {
            if (object && object->EventPoolData && object->EventPoolData->Belong != 0 && object->Root() &&
                object->Root()->IsActiveInTree() && world.InRoom(*object, -1, -1)) {
                fruit = object;
                break;
            }
        }
        if (!fruit) break;
        // A fruit outside the screen is not tapped but still costs a pass, which keeps the loop
        // finite.
        if (const Vec2 at = OnScreen(fruit->Root()->Position()); OnTheScreen(at)) m_player.Tap(at);
        m_player.Wait(1.2);
    }
    if (m_player.CanTap("UIPickFromTree/Back")) m_player.TapWhenReady("UIPickFromTree/Back");
    m_player.Wait(1);
}

void Bot::PlayBlindBox(GameWorld& world) {
    if (m_player.CanTap("UIOpenBlindBox/OpenBtn")) {
        m_player.TapWhenReady("UIOpenBlindBox/OpenBtn");
        m_player.Wait(1);
    }
    // The exit button is looked for before each pick, so the loop stops as soon as the window
    // offers a way out; otherwise it ends after 8 passes.
    for (int pick = 0; pick < 8 && UITools::GetWindow("UIOpenBlindBox"); ++pick) {
        if (m_player.CanTap("UIOpenBlindBox/ExitBtn")) {
            m_player.TapWhenReady("UIOpenBlindBox/ExitBtn");
            break;
        }
        Ref<EntityPickupObject> content;
        for (const Ref<EntityPickupObject>& box : world.GetAllObjects()) {
            if (!box || !box->EventPoolData) continue;
            for (const Ref<EntityPickupObject>& inside :
                 OpenBlindBoxManager::Instance()->GetContents(box->EventPoolData->Poolid)) {
                // No break here: of several active things in one box the last is taken, while the
                // check after this loop stops at the first box that has one.
                if (inside && inside->Root() && inside->Root()->IsActiveInTree()) content = inside;
            }
            if (content) break;
        }
        // The contents may not be active yet, so a pass is spent waiting before they are looked
        // for again.
        if (!content) {
            m_player.Wait(0.5);
            continue;
        }
        if (const Vec2 at = OnScreen(content->Root()->Position()); OnTheScreen(at)) m_player.Tap(at);
        m_player.Wait(1);
    }
    m_player.Wait(1);
}

}  // namespace tide
