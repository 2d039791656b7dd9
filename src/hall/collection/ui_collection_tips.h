#pragma once

#include <string>
#include <vector>

#include "data/config/reward.h"
#include "engine/core/routine.h"
#include "ui/widgets/ui_collection_tip_base.h"

namespace tide {

class CanvasGroup;
class DataCollection;
class Image;
class Slider;
class Text;
class UISprite;
struct CfgArchivesTable;
struct CfgCollectlevelTable;
struct CfgObjectTable;

/// One entry of the book: the find once collected, or its sketch and the way to it.
class UICollectionInfoTip final : public UICollectionTipBase {
public:
    void Open(const CfgArchivesTable& archive, const CfgObjectTable& cObject, bool isUnlock, Callback<> closeAction);
    void CloseClick();
    void GotoClick();

    void OnUpdate() override;
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void ShowToolOff();
    void ShowToolOn(int seconds);

    Ref<Image> itemImg;
    Ref<Image> itemSketchImg;
    Ref<Text> itemName;
    Ref<Text> itemInfo;
    Ref<Text> sketchInfo;
    Ref<Node> gotoButton;
    Ref<Node> rare;
    Ref<Node> paintedEggshell;
    Ref<Node> rareTip;
    Ref<Node> randomRareObj;
    Ref<Node> randomRareNormal;
    Ref<Node> randomRareGrey;
    Ref<Text> randomRareInfo;
    int rareAdderLeftTime = 0;
    bool isRareAdderCountdown = false;
    float rareAdderCountdownStartTime = 0;
    float rareAdderCountdownRecoreTime = 0;
    const CfgArchivesTable* archive = nullptr;
};

/// One reward cell of the level tip.
struct UICollectionReward {
    Ref<Node> obj;
    Ref<Text> num;
    Ref<UISprite> rewardImg;
    Ref<Image> rewardImg2;
};

/// The book's present level: its bar and what completing it gives.
class UICollectionLevelInfoTip final : public UICollectionTipBase {
public:
    void Open(const DataCollection& data, const CfgCollectlevelTable& levelTable);
    void OnClose();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    Ref<Text> levelNum;
    Ref<Slider> progress;
    Ref<Text> progressStr;
    std::vector<Ref<Node>> rewardCells;
};

/// The congratulation for one completed level.
class UICollectionLevelUpReward final : public UICollectionTipBase {
public:
    void Open(const CfgCollectlevelTable& rewardLevel);
    void Close();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    std::vector<Ref<Node>> uiRewards;
    std::vector<Reward> rewards;
    int coinChange = 0;
};

/// One find whose points wait, in the points tip.
class UICollectionItemInfo final : public Component {
public:
    void SetContent(const CfgArchivesTable& item, const CfgObjectTable& curObj, int num);

    void Describe(Fields& fields) override;

private:
    Ref<Image> itemImg;
    Ref<UISprite> qualitySprite;
    Ref<Text> numStr;
    const CfgArchivesTable* archive = nullptr;
    const CfgObjectTable* curObj = nullptr;
    int num = 1;
};

/// The finds whose points wait, and the collection that takes them: one light flies from each find to the badge, and
/// the bar fills level by level. The only place where the book's points are taken.
class UICollectionCollectPointTip final : public UICollectionTipBase {
public:
    void Open(DataCollection& data);
    void SetEpUpContent();
    Routine task_CollectEp();
    void CollectClick();
    void CloseClick();
    /// `SetEpUpContent`, then the collection; ignored while one runs.
    void StartCollect();

    bool IsDurCollect() const { return isDurCollect; }
    static void Shuffle(std::vector<Ref<Node>>& ts);

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void ShowProgress(float value, int shown, int max);
    /// The bar runs from one share to another in `seconds`, the glow along it from `glowFrom` (a share of the bar)
    /// to the bar's end, and the text follows the bar for `textSeconds`.
    Routine CountBar(float fromValue, float toValue, int max, float seconds, float glowFrom, float textSeconds);

    Ref<Text> collectedPointStr;
    Ref<Node> collectionItemContent;
    Ref<Node> collectionItemPrefab;
    Ref<CanvasGroup> epUpEffect;
    Ref<Node> levelupEffect;
    Ref<Text> title;
    Ref<Slider> progress;
    Ref<Text> progressStr;
    Ref<Node> levelImg;
    Ref<Node> effectContent;
    Ref<Node> effectPrefab;
    Ref<Node> progressEffect;
    Ref<Node> titleN, levelImgN, progressN, titleM, levelImgM, progressM;
    std::vector<Ref<Node>> effectPositions;
    std::vector<const CfgArchivesTable*> archives;
    std::vector<Ref<UICollectionItemInfo>> archiveItems;
    Ref<DataCollection> dataCollection;
    bool isDurCollect = false;
};

}  // namespace tide
