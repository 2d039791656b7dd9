#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// The banners that tell of a thief in the hall, open while the player is at home: one while a thief with loot is
/// about, and one for four seconds after each theft or catch by the guard. It lets every tap through.
class UIThiefTips final : public CanvasWindow {
public:
    static constexpr float kBannerSeconds = 4;

    static void Open();

    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

    void RefreshThiefExistence();
    void RefreshForThiefComing() { RefreshThiefExistence(); }
    void RefreshForThiefLeave() { RefreshThiefExistence(); }
    void RefreshForThiefSteal();
    void RefreshForThiefCaught();

private:
    Routine ShowBanner(Ref<Node> banner);

    Ref<Node> m_TipsPanel;
    Ref<Node> m_ThiefComing;
    Ref<Node> m_ThiefSteal;
    Ref<Node> m_ThiefCaught;
    RoutineHandle m_StealRoutine;
    RoutineHandle m_CaughtRoutine;
    /// Every banner routine started, older ones too: an older one would otherwise hide a banner after closing.
    std::vector<RoutineHandle> m_bannerRoutines;
    /// A theft or catch told of before the layout was there, to be shown once it is.
    bool m_stealPending = false;
    bool m_caughtPending = false;
};

}  // namespace tide
