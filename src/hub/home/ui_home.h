#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/routine.h"
#include "level/pack_item_info.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class CurrencyController;
class Image;
class Text;
class UIUnlockEntry;
enum class NewbieGuideType;

/// The home: the hub over the hall between levels. Every feature is reached from one of its entries; it carries the
/// currency bar, the red dots that say where something waits, the level-up banner, and the fly-ins through which other
/// windows pay coins, diamonds and finds into its counters. On opening it runs the guides that start at home.
class UIHome final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

    /// These two are null until the layout has loaded.
    Ref<CurrencyController> HomeCurrency() const;
    Ref<Node> DiamondCounter() const { return GetUIElement("Diamond"); }

    /// Flies coins to the counter, from `born` or else from the default origin; with `countUp` the counter then counts
    /// from the old total to the new.
    void PlayRewardAnim(std::int64_t price, Ref<Node> born, bool countUp);
    void PlayDiamondRewardAnim(std::int64_t price, Vec3 born, bool countUp);
    void PlayWorkerEXPAnim(int count, int expItemId, Ref<Node> born);
    /// Flies one find to the warehouse's button.
    void PlayGetAwardItem(int itemId, int count);
    /// The same for all the finds of a level, each once.
    void PlayGetAwardItems(std::vector<PackItemInfo> finds);
    void CheckStartFreeGameTipsGuide();
    /// Opens the fox event on the first home visit of a day.
    void CheckOpenFoxActivity();
    /// Pays the fox tasks that were finished but not claimed when the event ended.
    void CheckGetNoGetRewards();
    void RefreshIDFAReward();
    void RefreshDebateButton();
    /// Centres the hall on the next customer who waits to bargain.
    void FocusMarketNpc();
    void RefreshBottomBtns(bool isShowBanner);

private:
    struct CounterFly;

    void Subscribe();
    void OnUnlockEntry(std::string_view name, void (UIHome::*handler)());
    void OnClickHouse();
    void OnClickGrocery();
    void OnClickTask();
    void OnBtnSkin();
    void OnClickColltion();
    void OnClickChapter();
    void OnClickQuickBegin();
    void OnClickSetting();
    void OnClickWareHouse();
    void OnClickWorker();
    void OnClickHire();
    void OnClickSign();
    void OnClickBtnNotice();
    void OnClickNoticeBtnClose();
    void OnClickCatchCrab();
    void OnClickNationalActivity();
    void OnClickUniversalActivity();
    void RatingEffect(int star);

    void RefreshTaskEntry();
    void RefreshIncomeBadge();
    void RefreshCollectionBadge();
    void RefreshSignButton();
    void RefreshNextCost();
    void RefreshCrabBadge();
    void RefreshCrabGlow();
    void RefreshNationalGlow();
    void RefreshNationalBadge();
    void RefreshUniversalLook();
    void RefreshUniversalBadge();
    void RefreshSkinBadge();
    void RefreshHomeGuideMask();
    /// Whether the guide's stall holds goods or coins, so that the first sale is still on its way.
    static bool IsGuideSaleAhead();
    void RefreshWorkerLevelUpBadge();
    void RefreshNoticeBadge();
    void RefreshFoxButton();
    void CheckChapterGuide();
    void PlayPendingFinds();
    void CheckNewExhibits();
    void OnExpChanged();

    Routine CheckGuidesSoon();
    void CheckHireGuide();
    void CheckAutoGatherGuide();
    void CheckManagerWorkerGuide();
    void CheckSuccessPlaceWorkerGuide();
    void StartHomeGuide(NewbieGuideType type, std::string_view target, Callback<> onDone, float delay = 0);
    void InterstitialAdPlay();

    void PlayCounterFly(std::int64_t price, Vec3 from, bool countUp, bool diamonds);
    static void SetGlow(const Ref<Node>& button, const Ref<Node>& effect, bool on);

    Ref<Node> m_entryTask;
    Ref<Node> m_btnCrab;
    Ref<Node> m_btnNational;
    Ref<Node> m_btnUniversal;
    Ref<Node> m_signButton;
    Ref<Node> m_bottomBtns;
    Ref<Node> m_levelUpPanel;
    Ref<Text> m_levelUpText;
    Ref<Node> m_debateButton;
    Ref<Text> m_debateNumText;
    Ref<Node> m_noticeWindow;
    Ref<Image> m_taskProgressFg;
    Ref<Text> m_taskProgressText;
    Ref<Node> m_taskIconAnim;
    Ref<Node> m_taskFinishEffect;

    int m_PrevLevel = 0;
    int m_DebateIndex = -1;
    int _originBtnPosY = 0;
    std::vector<PackItemInfo> packItemInfos;
};

}  // namespace tide
