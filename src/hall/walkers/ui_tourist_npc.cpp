/*
 * Walks a visitor along its path and, at the stand it came for, waits, pays and goes on. The walk
 * routine steps first and tests the resulting Stride against the point map; npcHavePay, cleared at
 * setup, limits the payment to one.
 */
#include "hall/walkers/ui_tourist_npc.h"

#include "data/save/data_manager.h"
#include "engine/paths/spline.h"
#include "engine/scene/node.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/exhibition_manager.h"

namespace tide {

TIDE_COMPONENT(UITouristNPC);

void UITouristNPC::SetUpNPC(Ref<Spline> spline, std::shared_ptr<const PointMap> points,
                            std::shared_ptr<TouristNPC> tourist, float initialPosition) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    point2Boot = std::move(points);
    m_touristNpc = std::move(tourist);
    npcHavePay = false;
    m_dataExhibitionHall = GetData<DataExhibitionHall>();
}

// HasArrived ensures a point ahead for the lookup. A visitor bound for stand 3 stops only where
// the map gives 3 for that point and the hall data reports the stand in effect.
bool UITouristNPC::IsAtTargetStand(const Stride& stride) const {
    if (npcHavePay || !m_touristNpc || !point2Boot || !HasArrived(stride)) return false;
    const int stand = m_touristNpc->targetStand;
    const auto found = point2Boot->find(stride.ahead);
    return found != point2Boot->end() && found->second == stand && m_dataExhibitionHall->AreaIsEffect(stand);
}

Routine UITouristNPC::task_NpcAction() {
    if (!NpcCurve) co_return;
    while (true) {
        const Stride stride = StepAlongSpline();
        if (m_normalizedT >= 1 || m_normalizedT <= 0) {
            speed = -speed;
            m_normalizedT = Clamp01(m_normalizedT);
            // The hall page takes the figure away.
            if (m_normalizedT >= 1) isReachToEnd = true;
        }
        const Vec3 tangent = TravelTangent(stride);
        if (IsAtTargetStand(stride)) {
            PlayIdle(tangent);
            co_await Seconds(kViewSeconds);
            // A stand that lapsed during the wait is paid all the same.
            m_dataExhibitionHall->TouristPayMoney(m_touristNpc->targetStand);
            // The next step may still end within reach of the stand; without this flag the figure
            // would stop and pay again.
            npcHavePay = true;
            co_await NextFrame();
            continue;
        }
        PlayMove(tangent);
        co_await NextFrame();
    }
}

}  // namespace tide
