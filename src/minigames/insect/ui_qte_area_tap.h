#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/time/timer.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class EntityPickupObject;
namespace NewbieGuideEvent {
struct Skipped;
}
class QTEAreaTapSO;
class Text;
class UIQTEAreaTapCursor;
class UIQTETapAreaItem;

/// The insect game: a cursor sweeps along a bar with a target stretch on it, and one tap on the button decides. A tap
/// while the cursor is inside catches the insect; a tap anywhere else, or the clock running out, lets it escape. Its
/// user data is the tapped insect, a `Ref<EntityPickupObject>` (`MiniGameEntry::From`); the bar comes from
/// "QTEConfigs/QTE_AreaTap/" + the insect's `QTEconfig`. It sends `BattleEvent::ActionBossEvent` once, and stays
/// open until the pick-up's hand-over closes it. While open, the HUD keeps only its exit.
class UIQTEAreaTap final : public CanvasWindow {
public:
    enum class GameState { None, Started, Paused, Over };

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void InitTapAreas();
    void EnterNewRound();
    void OnBtnTap();
    /// The stretch that a tap is judged on; none while no round runs.
    Ref<UIQTETapAreaItem> GetCurrAreaItem() const;
    void OnHitOrMissArea(const Ref<UIQTETapAreaItem>& area, bool hit);
    void OnGameOver(bool caught, bool timeOut);
    void CheckRoundEnd();
    static std::string TimeToString(int seconds);

    GameState State() const { return _gameState; }
    int RoundIndex() const { return _currRoundIdx; }
    Ref<UIQTEAreaTapCursor> Cursor() const { return m_cursor; }

private:
    void BeginGame();
    void OnGuideSkipped(const NewbieGuideEvent::Skipped& skipped);
    void CheckAddCountDownGuide();
    void AddTapGuide();
    const QTEAreaTapSO& Set() const;
    bool Reversed() const;

    Ref<EntityPickupObject> _entityObj;
    Asset<QTEAreaTapSO> _qteSO;
    std::vector<std::vector<Ref<UIQTETapAreaItem>>> _tapAreaItems;
    int _currRoundIdx = -1;
    int _currRoundAreaIdx = -1;
    bool _roundRunning = false;
    GameState _gameState = GameState::None;
    float _currentTime = 0;
    Timer _delayStartTimer = Timer::CreateOnceTimer(1);
    int _hitCnt = 0;
    int _missCnt = 0;
    Ref<Node> m_sweepNet;
    bool m_updateHitResult = false;
    bool m_resultSent = false;

    Ref<UIQTEAreaTapCursor> m_cursor;
    Ref<Text> m_clock;
    ScopedAssetHandle m_netLoad;
};

}  // namespace tide
