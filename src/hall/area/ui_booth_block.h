#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Animator;
class Image;
class Text;
class UIExhibitionBooth;
class UISend;
struct CfgMarketblockTable;

/// One market block of stalls, bought as a whole, or one of the three staff posts. A locked block shows what it waits
/// for: the level it needs, an open lock once the player may buy it, or nothing yet for the blocks further off. Its
/// posting panel puts a worker on it.
class UIBoothBlock final : public Component {
public:
    void SetContent(int id);
    void UpdateContent();
    void RefreshBlock() { UpdateContent(); }
    void AddBooth(Ref<UIExhibitionBooth> booth) { boothList.push_back(booth); }

    void OnBtnSendClick();
    void SetSelect(bool bSelect);
    void UnlockBlock();
    void UnlockBoothContent();
    void RemoveBoothCoin(int boothID);
    void CheckUnlockBoothGuide();

    int BlockId() const { return blockId; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsSelected() const { return bSelected; }
    const std::vector<Ref<UIExhibitionBooth>>& Booths() const { return boothList; }
    /// The stall that the upgrade guide works on.
    Ref<UIExhibitionBooth> guideBooth() const { return boothList.size() > 1 ? boothList[1] : nullptr; }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnWorkerPosted();
    void OnWorkerExpChange(int workerID, int beforeLevel, int afterLevel);
    void OnPlaceWorkerGuide(int blockID);

    Ref<Text> unlockCostText;
    Ref<Node> unlockButton;
    Ref<Image> unlockImage;
    Ref<Node> unlockBooth;
    Ref<Node> m_unlockBoothGuideArea;
    Ref<Animator> m_boothAnimator;
    Ref<Node> btnSend;
    Ref<UISend> uiSend;
    Ref<Node> FXLevelUp;
    Ref<Node> m_placeWorkerGuide;
    Ref<Node> uiGroup;
    Ref<Node> imgAdd;

    int blockId = 0;
    const CfgMarketblockTable* cfgMarketblockTable = nullptr;
    std::vector<Ref<UIExhibitionBooth>> boothList;
    bool isUnlocked = false;
    bool bSelected = false;
};

}  // namespace tide
