#pragma once

#include <memory>

#include "hall/walkers/ui_npc_base.h"
#include "market/customers/market_npc.h"

namespace tide {

class DataExhibitionHall;
class Image;
class Text;

/// The walker of one market customer. It walks its path to its target stall, waits out a three-second countdown and
/// buys there; a picky, haggling or gem customer waits at a manned stall until the player has bargained with it, and a
/// thief takes goods and walks on. It talks in bubbles, looks about now and then, and plays the guide's first customer.
/// Its end flag tells the hall page to take it away.
class UIExhibitionNPC final : public UINPCBase {
public:
    static constexpr float kPurchaseSeconds = 3;

    void SetUpNPC(Ref<Spline> spline, std::shared_ptr<const PointMap> points, std::shared_ptr<MarketNPC> marketNpc,
                  float initialPosition, Ref<DataExhibitionHall> data);

    bool IsDialog() const { return isDialog; }
    const std::shared_ptr<MarketNPC>& Model() const { return marketNpc; }

    void FocusMe();
    void ClickThief();
    void ClickDebate();
    void ShowBubble(BubbleType bubbleType);
    void ShowBubble(const std::string& content, float duration, bool showAtOnce);

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void DoUpdate() override;
    Routine task_NpcAction() override;

    void CheckGuideNpc();
    void CheckStartConsumeGuide();
    Routine ConsumeGuideInIdel();
    Routine VisitStall(int stall, Vec3 tangent);
    Routine startCountDown(float time);
    void Purchase();
    Routine HandleDebateIdle();
    Routine HandleThiefSteal(int stallId);
    void EndBubble();

    Ref<Node> leftDialog;
    Ref<Text> leftDialogT;
    Ref<Node> rightDialog;
    Ref<Text> countDownText;
    Ref<Image> countDownFillImg;
    Ref<Node> countDownObject;
    Ref<Node> DebatePanel;
    Ref<Node> ThiefPanel;
    Ref<Node> SellDebateImage;
    Ref<Node> NonSellDebateImage;
    Ref<Node> FootEffect;

    float lastNpcRecordTime = 0;
    float countDown = kPurchaseSeconds;
    float bubbleInterval = 2;
    float bubbleCurrentInterval = 0;
    bool isDialog = false;
    float showDuration = 0.2f;
    Ref<DataExhibitionHall> dataExhibition;
    bool isInGuideIdel = false;
    std::shared_ptr<MarketNPC> marketNpc;
};

}  // namespace tide
