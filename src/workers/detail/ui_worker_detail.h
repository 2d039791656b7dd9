#pragma once

#include <array>
#include <optional>
#include <vector>

#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;
class UICustomButton;
class UISprite;
class Worker;
struct CfgWorkerTable;

/// One experience item under a worker: a tap spends one, a hold one every tenth of a second.
class UIWorkerLevelUpCost final : public Component {
public:
    static constexpr float kRepeatSeconds = 0.1f;

    void SetData(int itemID, int workerID);
    void DoPress();
    /// The guide's spend: no tip, no sound.
    void DoPressForGuide();
    void ShowUseItemFX(bool show);
    Ref<Node> GuideArea() const { return m_guideArea; }

    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;

private:
    /// Spends one item on the worker; false when there is none or nothing to level.
    bool Spend();
    void RefreshCount();

    Ref<Text> m_txtName;
    Ref<UICustomButton> m_button;
    Ref<Image> m_icon;
    Ref<Text> m_txtNum;
    Ref<Node> m_effect;
    Ref<Node> m_guideArea;
    int m_itemID = 0;
    int m_workerID = 0;
    bool m_pressing = false;
    float m_time = 0;
};

/// The grade stars of one attribute: only the star of its grade shows.
class UIAttributeStarLevel final : public Component {
public:
    void SetLevel(int level);
    /// The world position of the shown star, if one is shown.
    std::optional<Vec3> GetStarPoint() const;
    void Describe(Fields& fields) override;

private:
    std::array<Ref<Node>, 5> stars;
};

/// One worker, owned or not: portrait, status, attributes with their grades, level and experience, skill, and the
/// fragments towards recruiting it. Here a worker is levelled with experience items, its skill raised, its story read,
/// and it is sent to the hall, which closes the window and centres the hall on a free post. Opened with
/// `std::vector<std::any>{workerId}` or, from the roster, `{workerId, std::vector<int> ids, index}`.
class UIWorkerDetail final : public CanvasWindow {
public:
    static void Open(int workerId, std::vector<int> list = {}, int index = 0);

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;
    void ShowLevelUpEffect(bool show);

private:
    void Show(int index);
    void UpdateWorkerInfo();
    void RefreshLevelPage();
    void RefreshAttributes();
    void RefreshSkillPage();
    void RefreshRecruitProgress();
    void UpdateArrows();
    void DrawAttributeLines();
    void SelectLevelTab(bool level);
    void FitRecruitPage(bool recruiting);
    void ClickArrange();
    void Arrange();
    void ClickSkillUpgrade();
    void ShowGradeTip(int position);

    // Guide 21, in the order of its steps.
    void GuideShowArea();
    void GuideExpItem();
    void GuideWait(int step);
    void GuideArrange();

    const CfgWorkerTable* m_cfg = nullptr;
    Ref<Worker> m_worker;
    int m_workerId = 0;
    std::vector<int> m_list;
    int m_index = 0;
    bool m_levelTab = true;

    Ref<Image> m_imgWorkerPic;
    Ref<Text> m_txtName;
    Ref<UISprite> m_imgQuality;
    Ref<Node> m_tfIdle, m_tfBusy, m_tfGather;
    Ref<Node> m_btnArrange;
    Ref<UISprite> m_btnLevelup, m_btnSkill;
    Ref<Node> m_tfLevel, m_tfSkill;
    Ref<Node> m_tfLevelInfo;
    Ref<Text> m_txtLevel, m_txtExpProcess;
    Ref<Image> m_imgLevelProcess;
    Ref<Node> m_tfLevelUp, m_tfItem, m_tfLevelMax;
    std::array<Ref<UIWorkerLevelUpCost>, 3> m_expItems;
    std::array<Ref<Text>, 4> m_attrTexts;
    std::array<Ref<UISprite>, 4> m_attrGrades;
    std::array<Ref<UIAttributeStarLevel>, 4> m_stars;
    std::array<Ref<Node>, 3> m_lines;
    Ref<Image> m_imgEloquenceProcess, m_imgEnergyProcess;
    Ref<Node> m_attributes;
    /// Where the layout puts the skill page, under the attributes and the tabs.
    float m_skillPageY = 0;
    /// Where the layout puts the level page, and how tall the panel is with both pages' room.
    float m_levelPageY = 0, m_panelHeight = 0;
    Ref<Node> m_panel;
    Ref<Node> m_levelUpFx;
    std::array<Ref<Node>, 5> m_skillStars;
    Ref<Text> m_txtDetail;
    Ref<Node> m_tfSkillMax, m_tfSkillLevelUpNotMax, m_tfSkillLevelUp;
    Ref<Image> m_imgFragment, m_imgFragmentProcess;
    Ref<Text> m_txtFragmentProcess, m_txtSkillLevelConfirm;
    Ref<Node> m_tfUnHire;
    Ref<Image> m_imgUnhireFragment, m_imgHireFragmentProcess;
    Ref<Text> m_txtHireFragmentProcess;
    Ref<Node> m_unlockDesc;
    Ref<Text> m_unlockTxtSkillDetail;
    Ref<Node> m_btnLeft, m_btnRight;
    Ref<Node> m_showGuideArea, m_arrangeGuideArea;
};

}  // namespace tide
