#pragma once

#include <memory>

#include "hall/walkers/ui_npc_base.h"

namespace tide {

class DataExhibitionHall;
struct TouristNPC;

/// The figure of a museum visitor: it walks its museum path, stops three seconds at the stand it came for, pays it
/// once and walks on to the end of the path, where the hall page takes it away.
class UITouristNPC final : public UINPCBase {
public:
    static constexpr float kViewSeconds = 3;

    void SetUpNPC(Ref<Spline> spline, std::shared_ptr<const PointMap> points, std::shared_ptr<TouristNPC> tourist,
                  float initialPosition);
    const std::shared_ptr<TouristNPC>& Model() const { return m_touristNpc; }
    bool HasPaid() const { return npcHavePay; }

protected:
    Routine task_NpcAction() override;

private:
    bool IsAtTargetStand(const Stride& stride) const;

    std::shared_ptr<TouristNPC> m_touristNpc;
    Ref<DataExhibitionHall> m_dataExhibitionHall;
    bool npcHavePay = false;
};

}  // namespace tide
