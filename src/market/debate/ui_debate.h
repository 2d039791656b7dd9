#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "hall/data_exhibition_hall.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Button;
class Image;
class MarketNPC;
class Text;
class Worker;

/// The bargain itself: the customer's offer, its base price, the stall worker's eloquence and two choices. A buyer
/// takes the goods at half price, which earns the worker eloquence, or at a multiplied price, which costs it; a seller
/// sells at half price, which costs eloquence, or at a multiplied price, which earns it. When the eloquence does not
/// cover the dear side of a purchase or the cheap side of a sale, a video may stand in for it. Opened with the
/// `MarketNPC`.
class UIDebate final : public CanvasWindow {
public:
    static constexpr float ChangeTime = 1.2f;
    static constexpr float CloseTime = 2.0f;

    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

    void SellByCheap();
    void SellByDear();
    void CloseWindow();

    int Price() const { return m_Price; }
    int PriceMultiply() const { return m_PriceMultiply; }
    int EloquenceCheap() const { return m_EloquenceCheap; }
    int EloquenceDear() const { return m_EloquenceDear; }
    bool CheapAdShow() const { return m_CheapAdShow; }
    bool DearAdShow() const { return m_DearAdShow; }

private:
    /// What a settled choice leaves for the window to show.
    struct Outcome {
        bool settled = false;
        /// The coins or diamonds that changed hands.
        int paid = 0;
        float eloquenceBefore = 0;
    };

    void HandleMarketNpcEvent(const DataExhibitionHall::MarketNPCDebateStateChangeEvent& message);
    void UnRegisterEvent();
    void Choose(bool cheap);
    /// One of the two choices. The one that favours the player spends the worker's eloquence, or a video in its
    /// stead; the other earns it.
    struct Offer {
        int price = 0;
        bool spends = false;
        int eloquence = 0;
        bool videoShown = false;
        std::string_view videoReason;
        std::string tradeReason;
        std::string_view tips;
    };

    Offer CheapOffer() const;
    Offer DearOffer() const;
    Outcome Settle(Worker& worker, const Offer& offer);
    void Finish(bool cheap, const Outcome& outcome);
    Routine WaitToCloseWindow();

    std::shared_ptr<MarketNPC> m_MarketNpc;
    Ref<Button> m_Cheaputton;
    Ref<Text> m_CheapButtonText;
    Ref<Text> m_CheapDebateText;
    Ref<Image> m_CheapImage;
    Ref<Node> m_CheapAdImage;
    Ref<Button> m_DearButton;
    Ref<Text> m_DearButtonText;
    Ref<Text> m_DearDebateText;
    Ref<Image> m_DearImage;
    Ref<Node> m_DearAdImage;
    Ref<Text> m_DescText;
    Ref<Text> m_PriceText;
    Ref<Text> m_DebateText;
    Ref<Image> m_DebateProgressImage;
    Ref<Text> m_DebateTypeText;
    Ref<Node> m_CoinImage;
    Ref<Node> m_GemImage;
    Ref<Image> m_WorkerImage;
    Ref<Node> m_IncreaseEloEffect;
    Ref<Node> m_DecreaseEloEffect;
    Ref<Node> m_CheapDebatePanel;
    Ref<Node> m_DearDebatePanel;
    int m_Price = 0;
    int m_PriceMultiply = 2;
    int m_EloquenceCheap = 0;
    int m_EloquenceDear = 0;
    RoutineHandle m_CloseWindowRoutine;
    bool m_CheapAdShow = false;
    bool m_DearAdShow = false;
    bool m_chosen = false;
};

}  // namespace tide
