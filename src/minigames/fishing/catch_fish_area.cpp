/*
 * Runs one water while nobody fishes in it: it replays a random spray at intervals and turns a tap
 * into the start of fishing. Both ask `CatchFishManager` for the fish left, the manager holding
 * the counts while the area holds the paths. The manager also shrinks the path list through
 * `RemoveFishPath`, both when a level is set up and after a catch.
 */
#include "minigames/fishing/catch_fish_area.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/module/orvex_log.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "minigames/fishing/catch_fish_manager.h"
#include "minigames/fishing/fish_path.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(CatchFishArea);

void CatchFishArea::Describe(Fields& fields) {
    fields("areaID", m_areaID);
    fields("grid", m_grid);
    fields("paths", m_fishPathList);
    fields("sprays", m_sprayList);
    fields("sprayInterval", totalSprayShowCD);
}

void CatchFishArea::OnAwake() {
    for (const Ref<Node>& spray : m_sprayList) {
        if (spray) spray->SetActive(false);
    }
    currentSprayShowCD = 0;
}

void CatchFishArea::OnUpdate() {
    const Ref<CatchFishManager> manager = CatchFishManager::Instance();
    // The timer is held at 0 while this water is empty or being fished, so after the player leaves
    // it a full interval passes before the next spray.
    if (!manager->HaveFishToCatch(m_areaID) || manager->CurrentCatchFishArea().Get() == this || m_sprayList.empty()) {
        currentSprayShowCD = 0;
        return;
    }
    currentSprayShowCD += Clock::Delta();
    if (currentSprayShowCD < totalSprayShowCD) return;
    currentSprayShowCD = 0;
    // Indexing with the result relies on the integer `Range` leaving out its upper bound.
    const Ref<Node> spray = m_sprayList[Random::Range(0, static_cast<int>(m_sprayList.size()))];
    if (!spray) return;
    // Sprays are not switched off after playing, so a spray drawn a second time is still active;
    // going through inactive makes it start again.
    spray->SetActive(false);
    spray->SetActive(true);
}

void CatchFishArea::OnPointerClick(const PointerEvent& /*event*/) {
    const Ref<CatchFishManager> manager = CatchFishManager::Instance();
    const Ref<GameWorld> world = manager->World();
    // The manager has no world in a scene without a `PoolManager`, and taps then do nothing.
    if (!world) return;
    if ((world->director && world->director->IsPerforming()) ||
        (world->parallelDirector && world->parallelDirector->IsPerforming()))
        return;
    // Taps are dropped while the player or the world moves, as the room compared below could still
    // change, and while another fishing is in progress.
    if ((world->player && world->player->IsMoving()) || world->IsMoving || manager->IsCatchFish()) return;
    const RoomPos room = world->CurrentGridPos();
    if (static_cast<float>(room.x) != m_grid.x || static_cast<float>(room.y) != m_grid.y) return;
    if (manager->HaveFishToCatch(m_areaID)) {
        manager->EntryAreaStartFish(this);
    } else {
        UITools::ShowTips("UITips_NoFishCaught");
    }
}

void CatchFishArea::RemoveFishPath(const Ref<FishPath>& path) {
    OrvexLog::Log("remove fishpath");
    // Later paths move up one place, so an index into this list is not valid across a removal.
    std::erase(m_fishPathList, path);
    if (path) path->GetNode().SetActive(false);
}

}  // namespace tide
