#pragma once

#include <memory>

#include "hall/walkers/ui_npc_base.h"

namespace tide {

struct TouristNPC;

/// The figure of a museum visitor. For now it only stands at the start of its path; its visit comes with the museum.
class UITouristNPC final : public UINPCBase {
public:
    void SetUpNPC(Ref<Spline> spline, std::shared_ptr<const PointMap> points, std::shared_ptr<TouristNPC> tourist,
                  float initialPosition);
    const std::shared_ptr<TouristNPC>& Model() const { return m_touristNpc; }

private:
    std::shared_ptr<TouristNPC> m_touristNpc;
};

}  // namespace tide
