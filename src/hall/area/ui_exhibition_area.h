#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

class DataExhibitionHall;
class UIBoothBlock;
class UIExhibitionStand;
struct CfgExhibitionTable;

/// The floor of the hall: the market blocks in the order of their table, the three staff posts and the museum wing,
/// which stays behind its cover until the collection feature opens. A tap on the bare floor clears the selections.
class UIExhibitionArea final : public Component {
public:
    static constexpr int kGuardPost = -1001;
    static constexpr int kCleanerPost = -1002;
    static constexpr int kCuratorPost = -1003;
    /// Where the hall pans to show the museum wing: against the content's left edge, which the pan stops at, and a
    /// little above the middle, so that its stands lie between the home's side buttons and above a guide's words on
    /// every shape of screen.
    static constexpr Vec2 kMuseumView{2000, 60};
    static constexpr Vec3 kMuseumScale{0.6f, 0.6f, 1};

    void SetContent(Ref<DataExhibitionHall> data, int id);
    void RefreshState();
    Ref<UIBoothBlock> GetBoothBlock(int blockID) const;
    const std::vector<Ref<UIBoothBlock>>& BlockList() const { return blockList; }
    Ref<UIBoothBlock> guideBlock() const { return blockList.empty() ? nullptr : blockList.front(); }
    const CfgExhibitionTable* TargetTable() const { return targetTable; }
    void RemoveBoothCoin(int boothID);
    void RemoveExhibitionStandCoin(int exhibitionID);
    bool CheckUnlockBoothGuide();
    void ClickGround();
    void OpenVideoSelect();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnDisable() override;
    void SetUpMuseum();
    void OnBlockUnlock(int blockId);
    void RefreshBlocks();
    void OnCollectionUnlock();
    void ShowMuseum();
    void OpenWing();
    void CheckMuseumGuide();
    static bool IsAnnouncingMuseum();

    std::vector<Ref<UIBoothBlock>> blockList;
    Ref<DataExhibitionHall> dataExhibitionHall;
    const CfgExhibitionTable* targetTable = nullptr;
    Ref<Node> boothsContent;
    std::vector<Ref<UIExhibitionStand>> m_exhibitionStands;
    Ref<Node> m_exhibitsArea;
    Ref<Node> m_exhibitionsArea;
    Ref<Node> m_lockExhibitions;
    Ref<Node> m_exhibitionAreaUnlockFX;
    bool m_revealing = false;
};

/// The notice board on the hall floor: it glows while there is a notice that the player has not read.
class UIExhibitionAreaNoticeBtn final : public Component {
public:
    void NoticeBtnClick();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnAwake() override;

    Ref<Node> NoticeTips;
    Ref<Node> OutLine;
};

}  // namespace tide
