#pragma once

#include <string>
#include <vector>

#include "ui/tips/tips_section.h"

namespace tide {

/// The overlay's short notes, which come and go by themselves and take no taps.
class TipsToasts final : public TipsSection {
public:
    /// A rising toast. They cover one another, and one too many is dropped.
    void ShowTips(std::string text);
    /// The one line about a pick-up.
    void ShowPickUpTips(std::string text);
    /// A picked-up find that rises to the top of the screen.
    void ShowPickUpItemTips(int objectId, int count);
    /// A note that slides in at the right, below those that are still there.
    void ShowFindTips(std::string_view text);

private:
    static constexpr int MaxTipsNum = 5;

    int m_tipsNum = 0;
    /// The places of the found notes, oldest first.
    std::vector<Vec2> m_findTipsList;
};

}  // namespace tide
