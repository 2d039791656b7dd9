#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "hall/data_exhibition_hall.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class MarketNPC;

/// The talk of a customer who waits to bargain at a manned stall. It types the customer's script line by line and lets
/// the player bargain ("talk") or leave the customer waiting ("wait"). Opened with the `MarketNPC`.
class UIDebateTrigger final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

    void StartDebate();
    void WaitForSecond();
    void CloseWindow();

    const std::shared_ptr<MarketNPC>& MarketNpc() const { return m_MarketNpc; }

private:
    struct Line {
        std::string text;
        int role = 0;
    };

    void HandleMarketNpcEvent(const DataExhibitionHall::MarketNPCDebateStateChangeEvent& message);
    /// Each line is typed at ten characters a second, and the next waits for it.
    Routine StartTalk(std::vector<Line> lines);
    void ClearTalk();

    Ref<Node> m_TalkTemplate1;
    Ref<Node> m_TalkTemplate2;
    Ref<Node> m_TalkPanel;
    Ref<Node> m_TalkScrollPanel;
    Ref<Node> m_SellPanel;
    Ref<Node> m_BuyPanel;
    Ref<Image> m_WorkerImage;
    std::vector<Ref<Node>> m_ChatList;
    std::shared_ptr<MarketNPC> m_MarketNpc;
    RoutineHandle m_TalkRoutine;
};

/// The script of a customer's talk: the lines from the first to the last of its chat group, the offer line filled in
/// with the goods and their count. Empty when the group is missing or malformed.
struct DebateLine {
    std::string text;
    int role = 0;
};
std::vector<DebateLine> DebateScript(int chatGroupId, int objectId, int count);
/// The offer line alone.
std::string DebateOffer(int chatGroupId, int objectId, int count);

}  // namespace tide
