#pragma once

#include "framework/events/event_group.h"
#include "ui/tips/tips_section.h"

namespace tide {

struct CfgChapterTable;

/// The overlay's panel that offers coins for a video to a player who cannot pay for the next chapter, a few times a day
/// and with a wait between.
class TipsChapterCoins final : public TipsSection {
public:
    void showUIADUnlockChapter(const CfgChapterTable& chapter);
    void OnRefreshUIADUnlockChapter();
    void OnUnlockChapterClose() { Show("UIADUnlockChapter", false); }

private:
    void OnAwake() override;
    void RefreshIfShown();
    /// Counts the video at once; its coins are claimed when they have flown in.
    void OnRewarded();

    const CfgChapterTable* m_chapterTable = nullptr;
    EventGroup m_events;
};

}  // namespace tide
