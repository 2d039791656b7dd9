#pragma once

#include <vector>

#include "ui/windows/canvas_window.h"

namespace tide {

class Image;

/// The board of the word-collecting event. Its lines of words are found by picking up, in the event's levels, the
/// objects that carry them; the words found since the board was last shown turn over one by one as it opens, and a
/// line whose words are all found pays its reward once when tapped. Below the board are the day's entries to the
/// event's levels: the free ones first, then one for a video.
class UINationalActivity final : public CanvasWindow {
public:
    static constexpr int kLineSlots = 5;
    static constexpr int kWordSlots = 8;

    void OnCreate() override;
    void OnRefresh() override;

private:
    void RefreshTextState();
    /// Shows a word on its slot, turning it over when it has only now been found.
    void ShowWord(Node& slot, int wordId, bool found, bool justFound);
    void PlayFound(Ref<Node> slot);
    void RefreshRewardState(Node& line, int lineId);
    void OnGetReward(Ref<Node> line, int lineId);
    void RefreshButtonState();
    void OnBtnFreeEnter();
    void OnBtnADEnter();

    /// The ordinary lines and the final ones, each in the board's order.
    std::vector<int> m_verticalLineID;
    std::vector<int> m_finalLineID;
    std::vector<Ref<Node>> m_transLines;
    Ref<Node> m_transFinal;
};

}  // namespace tide
