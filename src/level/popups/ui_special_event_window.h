#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

struct CfgSpecialeventTable;
struct CfgSpecialeventeffectTable;

/// Something happens on the shore after a pick-up: two answers, each free, paid in coins or (the second) by a video.
/// An answer changes the level's power, the player's coins or the finds, marks an object, frees the moves, or leads on
/// to another event. The window cannot be closed without an answer.
class UISpecialEventWindow final : public CanvasWindow {
public:
    static void Open(int specialEventId);

    void OnCreate() override;
    void OnRefresh() override;

    /// Carries out an effect row that is not a chain: a message to the level, or coins. Then the effect's tip.
    static void DoSpecialEffect(const CfgSpecialeventeffectTable& effect);

private:
    void RefreshEventInfo();
    void ClickFirst();
    void ClickSecond();
    void Choose(int cost, int effectId, bool second);

    int m_specialEventID = 0;
    const CfgSpecialeventTable* m_event = nullptr;
};

}  // namespace tide
