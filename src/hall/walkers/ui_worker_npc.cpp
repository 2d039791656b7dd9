/*
 * Sets up the posted hall workers, handles the replace button, and runs the patrol that staff
 * share. UIStaffNPC's routine walks a path back and forth and, at timed checks, hands the point
 * within reach to ActAt. The cleaner and curator overrides read an id from the point's name and
 * collect that place's coins.
 */
#include "hall/walkers/ui_worker_npc.h"

#include <charconv>

#include "data/save/data_manager.h"
#include "engine/paths/spline.h"
#include "engine/scene/node.h"
#include "hall/area/ui_booth_block.h"
#include "hall/data_exhibition_hall.h"
#include "hall/ui_exhibition_hall.h"
#include "platform/clock.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(UIWorkerNPC);
TIDE_COMPONENT(UICleanerNPC);
TIDE_COMPONENT(UISecurityGuardNPC);
TIDE_COMPONENT(UIExhibitionHallCuratorNPC);

void UIWorkerNPC::SetUpNPC(Ref<Spline> spline, int blockId, float initialPosition) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    blockID = blockId;
    // Must follow the base setup, which writes initialPosition to the same field.
    m_normalizedT = kPeddlerStart;
}

void UIWorkerNPC::OnBtnReplace() {
    // Deselecting comes first: if the worker's own block is already selected, the reverse order
    // would leave it unselected. Without a hall window the selection becomes null.
    if (const Ref<UIBoothBlock> selected = UIExhibitionHall::SelectedBlock()) selected->SetSelect(false);
    const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>();
    const Ref<UIBoothBlock> block = hall ? hall->GetBoothBlock(blockID) : nullptr;
    UIExhibitionHall::SetSelectedBlock(block);
    if (block) block->SetSelect(true);
}

void UIWorkerNPC::DescribeActions(Actions& actions) {
    actions("OnBtnReplace", &UIWorkerNPC::OnBtnReplace);
}

void UIStaffNPC::SetUpNPC(Ref<Spline> spline, int blockId, float initialPosition) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    blockID = blockId;
    m_normalizedT = 0;
}

// "booth_12" with prefix "booth_" gives 12. Digits must fill the name after its last underscore,
// so "booth_" and "booth_12b" give no id, nor does a number too large for int.
std::optional<int> UIStaffNPC::PointId(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(name.rfind('_') + 1);
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

Routine UIStaffNPC::task_NpcAction() {
    if (!NpcCurve) co_return;
    PlaceAtStart();
    m_normalizedT = 0;
    while (true) {
        const Stride stride = StepAlongSpline();
        // Back and forth for as long as the worker stays posted.
        if (m_normalizedT >= 1 || m_normalizedT <= 0) {
            speed = -speed;
            m_normalizedT = Clamp01(m_normalizedT);
        }
        const float now = static_cast<float>(Clock::GameTime());
        // Steps and turns come before this gate; facing, arrival and actions wait for it.
        if (now - lastNpcRecordTime <= kCheckSeconds) {
            co_await NextFrame();
            continue;
        }
        lastNpcRecordTime = now;
        const Vec3 tangent = TravelTangent(stride);
        if (HasArrived(stride)) {
            if (ActAt(*stride.ahead)) {
                PlayIdle(tangent);
                // Acting restarts the cooldown: after work at 10 s with NpcIdleCD at 5, the figure
                // looks around only later than 15 s, at a point where ActAt returns false.
                lastNpcIdleTime = now;
            } else if (now - lastNpcIdleTime > NpcIdleCD) {
                co_await LookAround();
            }
        }
        PlayMove(tangent);
        co_await NextFrame();
    }
}

// True means the point names a stall, whether or not there were coins to collect.
bool UICleanerNPC::ActAt(const Node& point) {
    const std::optional<int> stall = PointId(point.Name(), "booth_");
    if (!stall) return false;
    GetData<DataExhibitionHall>()->CollectStallCoin(*stall);
    return true;
}

bool UIExhibitionHallCuratorNPC::ActAt(const Node& point) {
    const std::optional<int> stand = PointId(point.Name(), "exhibitionPoint_");
    if (!stand) return false;
    GetData<DataExhibitionHall>()->CollectExhibitionCoin(*stand);
    return true;
}

}  // namespace tide
