#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/pools/spawn_game_object.h"

namespace tide {

class Image;
class Text;

/// One stall of the market floor: its level, the goods on it with an icon that fills up with the stock, and a coin pile
/// for every sale whose coins wait to be collected. Selected, it shows its buttons to stock, clear and upgrade it. It
/// drives the guide steps that teach stocking, collecting and upgrading.
class UIExhibitionBooth final : public Component {
public:
    static constexpr int kGuideStall = 2;

    void SetContent(int id);
    int BoothID() const { return boothID; }
    bool IsSelected() const { return bSelected; }
    int ShownCoinCount() const { return static_cast<int>(pickCoinList.size()); }

    void UpdateBoothContent();
    void UpdateBoothCoin();
    void SetSelect(bool bSelect);
    void ClickBooth();
    void ClickPickupCoin();
    void RemoveCoin();
    void OnClickUpgrade();
    void OnClickAddItem();
    void OnClickRemoveItem();
    void OffShelf();
    void ShowUnlockEffect();
    void ShowOnshelfEffect();

    void CheckStartExhibitGoodsGuide();
    void CheckAddExhibitGoodsGuide();
    void CheckStartPickCoinGuide();
    void CheckStartUpgradeBoothGuide();
    void CheckAddUpgradeBoothGuide();
    void CheckStartExhibitGoodsAgainGuide();

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;
    void OnItemChange(int stallId, bool increase);
    void OnLevelUp(int stallId);
    void OnCoinCollect(int boothID);
    void OnExhibitGoodsAgain();
    void PlacePile(Ref<Node> pile);
    void MovePageToMe();
    Routine WaitToCheckExhibitGoodsAgainGuide();
    Routine ShowUnlockEffectLater();

    Ref<Image> itemImg;
    Ref<Node> unlockEffect;
    Ref<Node> onshelfEffect;
    Ref<Node> upgradeBtn;
    Ref<Node> addItemBtn;
    Ref<Node> removeItemBtn;
    Ref<Text> nameText;
    Ref<Image> numFillImg;
    Ref<Text> numText;
    Ref<Text> levelText;
    Ref<Node> boothClickBtn;
    Ref<Node> selectGroup;
    Ref<Node> emptyBubble;
    Ref<Node> btnEmpty;
    Ref<Node> coinRoot;
    Ref<Node> btnPickCoin;
    Ref<Node> m_exhibitGoodsGuideArea;
    Ref<Node> m_addItemGuideArea;
    Ref<Node> m_pickCoinGuideArea;
    Ref<Node> m_upgradeGuideArea;

    int boothID = 0;
    bool bSelected = false;
    std::vector<SpawnGameObject> pickCoinList;
    int maxCoin = 10;
    int coinAreaWidth = 60;
    int coinAreaHeiht = 50;
};

}  // namespace tide
