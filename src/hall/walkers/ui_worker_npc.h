#pragma once

#include <optional>
#include <string_view>

#include "hall/walkers/ui_npc_base.h"

namespace tide {

/// The figure of a worker posted on a hall block. A peddler stands at its block's path, near its start; the staff kinds
/// below walk their post's path instead.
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

/// A staff member patrolling its post's path back and forth, acting on the points it passes and now and then pausing to
/// look about. Its points are tested at most five times a second.
class UIStaffNPC : public UIWorkerNPC {
public:
    static constexpr float kCheckSeconds = 0.2f;

    void SetUpNPC(Ref<Spline> spline, int blockId, float initialPosition) override;

    /// The id after the last "_" of a point's name, if the name starts with the prefix.
    static std::optional<int> PointId(std::string_view name, std::string_view prefix);

protected:
    Routine task_NpcAction() override;
    /// What the staff member does at a point; false at a point it does not act on.
    virtual bool ActAt(const Node& point) = 0;

    float lastNpcRecordTime = 0;
};

/// Collects the pending coins of every stall it passes.
class UICleanerNPC final : public UIStaffNPC {
protected:
    bool ActAt(const Node& point) override;
};

/// Only patrols: a posted guard keeps thieves out of the market.
class UISecurityGuardNPC final : public UIStaffNPC {
protected:
    bool ActAt(const Node&) override { return false; }
};

/// Collects the pending takings of every exhibit stand it passes.
class UIExhibitionHallCuratorNPC final : public UIStaffNPC {
protected:
    bool ActAt(const Node& point) override;
};

}  // namespace tide
