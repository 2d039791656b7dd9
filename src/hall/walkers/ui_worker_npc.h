#pragma once

#include "hall/walkers/ui_npc_base.h"

namespace tide {

/// The figure of a worker posted on a hall block. A peddler stands at the start of its block's path; the staff kinds
/// below derive from it.
class UIWorkerNPC : public UINPCBase {
public:
    static constexpr float kPeddlerStart = 0.2f;

    virtual void SetUpNPC(Ref<Spline> spline, int blockId, float initialPosition);
    int BlockID() const { return blockID; }
    void OnBtnReplace();

    void DescribeActions(Actions& actions) override;

protected:
    int blockID = 0;
};

/// The staff's figures. For now they stand at their post like a peddler; their patrols come with the staff.
class UICleanerNPC final : public UIWorkerNPC {};
class UISecurityGuardNPC final : public UIWorkerNPC {};
class UIExhibitionHallCuratorNPC final : public UIWorkerNPC {};

}  // namespace tide
