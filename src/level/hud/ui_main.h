#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"
#include "framework/time/timer.h"
#include "level/task_info.h"
#include "minigames/frame/power_bar.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Camera;
class EntityPickupObject;
class GameWorld;
class Text;

namespace BattleEvent {
struct Battle2UIPowerChange;
struct Battle2UIMoveState;
struct Battle2UIPerformState;
struct Battle2UIMarkBound;
struct Battle2UITaskInfo;
struct Battle2UIIncomeChange;
}  // namespace BattleEvent

/// The HUD over a running level: where the player is, the power left, how much the room still hides, the tasks and
/// what the finds would earn, with the four room arrows, the magnifier, the power top-up and the way out. It turns taps
/// into the world's messages and follows the world's replies; it never changes the run itself. It also drives the
/// guides that teach the beach (the first and second level, the mini-games' first steps, the task list and the exhibit
/// tip), because every one of them points at something that the HUD shows or at an object of the level.
///
/// The world opens it once, when the level is set up, and it lives until the level ends.
class UIMain final : public CanvasWindow {
public:
    /// What the world hands over when it opens the HUD.
    struct Setup {
        /// The `CfgScene` row of the level's scene.
        int sceneId = 0;
        /// Goods in the start room.
        int goodsCount = 0;
        std::vector<TaskInfo> tasks;
        bool hasBonusObject = false;
        /// `CfgLevel.PowerNum`.
        int power = 0;
        Ref<GameWorld> world;
    };

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The insect game hides the bars while it runs, and shows them again.
    void QTEEnter();
    void QTERevert();
    /// The bubble that points a player without power at the exit.
    void ShowExitTips2(bool shown);

    bool IsTaskOver() const { return m_isTaskOver; }
    bool IsInitFinished() const { return m_isInitFinished; }
    /// As the world last reported it; the mini-games start from it.
    int GetPower() const { return m_power; }

    // Guides. The world calls the first four after a pick-up or a move; the HUD the rest.
    void CheckAddFirstLevelGuide();
    void CheckAddBtnUpGuide();
    void CheckAddSecondLevel();
    void CheckStartDigGame();

private:
    // Messages of the world.
    void OnPowerChange(const BattleEvent::Battle2UIPowerChange& message);
    void OnMoveState(const BattleEvent::Battle2UIMoveState& message);
    void OnPerformState(const BattleEvent::Battle2UIPerformState& message);
    void OnMarkBound(const BattleEvent::Battle2UIMarkBound& message);
    void OnBackClock();
    void OnTaskInfo(const BattleEvent::Battle2UITaskInfo& message);
    void OnObjectClear();
    void OnObjectDesOver();
    void OnBonusTips();
    void OnIncomeChange(const BattleEvent::Battle2UIIncomeChange& message);
    void OnValueItemTips();

    // Power.
    void RefreshAdd();
    void ClickAdd();

    // Rooms and goods.
    void ClickArrow(int dx, int dy);
    bool CanStep(glm::ivec2 room);
    bool InGrid(glm::ivec2 room) const;
    void RefreshBtnArrows();
    void RefreshGoods();
    void RefreshState();
    void SlideNumBg(bool aside);
    void Pulse(Ref<Node> node);

    // Tasks and income.
    void PlayTaskIntro();
    void EndTaskIntro();
    void RefreshTaskRows();
    void RefreshTaskBan();
    void PlaceNumBg();
    void ToggleQuest(int row);
    void CloseQuest();
    void RefreshIncome(float ratio);

    // Magnifier, exit and bonus.
    void ClickSearch();
    void RefreshSearchButton();
    void RefreshSearchHands();
    std::string HintText(const EntityPickupObject& object) const;
    void ClickExit();
    void LeaveLevel(bool isTaskOver);
    void GoHome();
    void ClickBonus();
    void ShowBonusTips();
    /// A developer's switch: the whole HUD, and the frame rate with it, fade out or come back.
    void ClickHideUI();

    // Guides.
    void CheckStartFirstLevelGuide();
    void CheckStartSecondLevel();
    void CheckStartShakeTree();
    void CheckStartDigExhibits();
    void CheckStartCatchFishGuide();
    void CheckStartQTEGuide();
    void CheckStartTaskGuide();
    void CheckAddTaskGuide();
    void OpenFirstTaskDetails();
    /// Starts or adds a step that points at the object of the pool and taps it when completed. False when there is no
    /// such object, or it cannot be tapped.
    bool GuideToObject(NewbieGuideType type, bool start, int poolId, float height, float delay,
                       Callback<Ref<EntityPickupObject>> onComplete);
    static int CurrentStepId();
    /// The second level's guide keeps the player in the first room until its step on the find under the grass is shown:
    /// a move in the pause after the cut would supply that step again and leave its hole off the screen.
    static bool GuideHoldsTheRoom();
    static void TapObject(Ref<EntityPickupObject> object);

    Ref<GameWorld> World() const;

    int m_maxX = 1;
    int m_maxY = 1;
    glm::ivec2 m_grid{0, 0};
    int m_power = 0;
    bool m_isMoving = false;
    bool m_isPerforming = false;
    int m_hasItemNum = 0;
    int m_hasBoundNum = 0;
    bool m_isClear = false;
    int m_levelMaxPower = 0;
    /// The cells and the tip of each change.
    PowerBar m_powerBar;
    Timer m_searchTimer = Timer::CreateOnceTimer(0);
    bool m_isTaskOver = false;
    std::vector<TaskInfo> m_taskInfos;
    Ref<Camera> m_worldCamera;
    Ref<EntityPickupObject> m_pickItem;
    std::vector<glm::ivec2> m_developedGrids;
    int m_currentSceneID = 0;
    bool m_isInitFinished = false;
    bool m_hasBonus = false;
    Ref<GameWorld> m_world;
    bool m_isHidden = false;

    Ref<Node> m_numBg;
    float m_numBgWidth = 0;
    float m_numBgX = 0;
    bool m_numBgAside = false;
    /// The task row whose details are open, or -1.
    int m_questRow = -1;
    /// The step that the task-list guide's next step was added for.
    int m_taskStepFor = 0;
};

}  // namespace tide
