#include "hall/walkers/ui_tourist_npc.h"

#include "hall/museum/exhibition_manager.h"

namespace tide {

TIDE_COMPONENT(UITouristNPC);

void UITouristNPC::SetUpNPC(Ref<Spline> spline, std::shared_ptr<const PointMap> points,
                            std::shared_ptr<TouristNPC> tourist, float initialPosition) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    point2Boot = std::move(points);
    m_touristNpc = std::move(tourist);
}

}  // namespace tide
