#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Text;

/// Offers a gathering run's extra item for a video. Opened with the offer.
class UIAutoGatherAdAward final : public CanvasWindow {
public:
    struct Offer {
        int itemId = 0;
        int itemNum = 0;
        int chapterId = 0;
        int awardCount = 0;
        int workId = 0;
    };

    static void Open(const Offer& offer);
    /// "赶山人幸运的找到了…" with the total price, the name and the count.
    static std::string OfferText(const Offer& offer);

    void OnCreate() override;
    void OnRefresh() override;

private:
    void OnBtnAdClick();

    Ref<Text> m_eventDesc;
    Offer m_offer;
};

}  // namespace tide
