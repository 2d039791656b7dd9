/*
 * Runs the insect game as a small state machine. OnRefresh loads the set and builds the target
 * areas, and after a delay OnUpdate starts the first round, then drives the cursor, the clock and
 * the change of rounds. A tap judged by OnBtnTap or an expired clock leads to OnGameOver, which
 * shows the outcome after a wait and sends the result. Guides can pause the game in between;
 * cursor and clock advance only in the Started state.
 */
#include "minigames/insect/ui_qte_area_tap.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/object_tables.h"
#include "engine/canvas/button.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/assets/resource_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_log.h"
#include "level/entities/entity_animation.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "minigames/frame/mini_game_entry.h"
#include "minigames/insect/qte_area_tap_so.h"
#include "minigames/insect/ui_qte_area_tap_btn.h"
#include "minigames/insect/ui_qte_area_tap_cursor.h"
#include "minigames/insect/ui_qte_tap_area_item.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_class.h"

namespace tide {

TIDE_WINDOW(UIQTEAreaTap);

namespace {

constexpr std::string_view kSetFolder = "QTEConfigs/QTE_AreaTap/";
constexpr std::string_view kDefaultSet = "QTE_AreaTap_001";
constexpr std::string_view kSweepNet = "Entity/SweepNet";
constexpr float kStartDelay = 1;
constexpr float kAnimationFade = 0.15f;
constexpr float kNetMiss = 0.2f;
constexpr float kTimeOutWait = 1;
constexpr float kTapWait = 2.5f;
/// Only the first two rounds are played, in turn.
constexpr int kRoundsPlayed = 2;

// Null when the insect or its avatar is missing, so callers must test the row.
const CfgObjectTable* RowOf(const Ref<EntityPickupObject>& insect) {
    return insect && insect->Avatar() ? insect->Avatar()->TabAvatar() : nullptr;
}

Ref<Node> ModelOf(const Ref<EntityPickupObject>& insect) {
    return insect && insect->Avatar() ? insect->Avatar()->GameObj() : nullptr;
}

void ShakeCamera(const Ref<EntityPickupObject>& insect) {
    if (const Ref<GameWorldBase> world = insect ? insect->World() : nullptr)
        world->ShakeCamera(0.3f, Vec3(0.03f, 0, 0), 50, 10, false, true);
}

}  // namespace

void UIQTEAreaTap::OnCreate() {
    // The button reports taps through this callback, so every tap passes through OnBtnTap, where
    // the state is checked.
    Find<UIQTEAreaTapBtn>("BtnTap")->OnTapAction = Bind(this, &UIQTEAreaTap::OnBtnTap);
    Find("WinObj")->SetActive(false);
    Find("LoseObj")->SetActive(false);
    m_cursor = Find<UIQTEAreaTapCursor>("Cursor");
    m_clock = Find<Text>("ClockTime");
    if (const Ref<UIMain> hud = UITools::GetWindow<UIMain>()) hud->QTEEnter();
    EventGrouper.AddListener(this, &UIQTEAreaTap::OnGuideSkipped);
}

void UIQTEAreaTap::OnGuideSkipped(const NewbieGuideEvent::Skipped& skipped) {
    if (skipped.Type != NewbieGuideType::QTE) return;
    // Cleared even when the game is not paused, so that the tap guide does not come up later in
    // the round. If a guide had paused the game, it goes on from where it stopped.
    m_updateHitResult = false;
    if (_gameState != GameState::Paused) return;
    _gameState = GameState::Started;
    m_cursor->Restart();
}

void UIQTEAreaTap::OnRefresh() {
    // The loaded set marks the window as built; a second refresh would otherwise add the areas
    // again and restart the delay.
    if (_qteSO) return;
    _entityObj = MiniGameEntry::From(*this).pickItem;
    InitTapAreas();
    _delayStartTimer = Timer::CreateOnceTimer(kStartDelay);
}

void UIQTEAreaTap::OnDestroy() {
    // Undoes the QTEEnter of OnCreate. The HUD is looked up again, as it may have closed in the
    // meantime.
    if (const Ref<UIMain> hud = UITools::GetWindow<UIMain>()) hud->QTERevert();
    if (m_sweepNet) m_sweepNet->Destroy();
}

const QTEAreaTapSO& UIQTEAreaTap::Set() const {
    return *_qteSO;
}

bool UIQTEAreaTap::Reversed() const {
    return m_cursor->_moveDir == QTEAreaTap::CursorMoveDir::Right2Left;
}

void UIQTEAreaTap::InitTapAreas() {
    const CfgObjectTable* row = RowOf(_entityObj);
    // An insect without a `QTEconfig` plays the default set. The default is also the fallback
    // below when the named set fails to load.
    const std::string name = row && !row->QTEconfig.empty() ? row->QTEconfig : std::string(kDefaultSet);
    _qteSO = ResourceManager::Instance()
                 ->LoadAssetSync<QTEAreaTapSO>(std::string(kSetFolder) + name)
                 .AssetObject<QTEAreaTapSO>();
    if (!_qteSO) {
        OrvexLog::Error("[Game] 没有找到捕虫配置 " + name);
        _qteSO = ResourceManager::Instance()
                     ->LoadAssetSync<QTEAreaTapSO>(std::string(kSetFolder) + std::string(kDefaultSet))
                     .AssetObject<QTEAreaTapSO>();
    }
    const Ref<Node> bar = Find("BarRect");
    const Ref<Node> prefab = Find("TapAreaPrefab");
    // The prefab is only a pattern: it stays hidden, and its copies are activated one by one.
    prefab->SetActive(false);
    const float barWidth = bar->GetRect().Width();
    _tapAreaItems.clear();
    // Areas of all rounds are built up front and hidden; EnterNewRound then shows those of its
    // round. The outer index of `_tapAreaItems` is the round's index in the set.
    for (int round = 0; round < std::ssize(Set().Rounds); ++round) {
        std::vector<Ref<UIQTETapAreaItem>>& items = _tapAreaItems.emplace_back();
        for (const QTEAreaTap::TapArea& area : Set().Rounds[round].Areas) {
            const Ref<Node> copy = prefab->Clone(bar);
            copy->SetActive(true);
            const Ref<UIQTETapAreaItem> item = Require<UIQTETapAreaItem>(*copy);
            item->Init(round, area, barWidth);
            item->Hide();
            items.push_back(item);
        }
    }
    m_clock->SetText(TimeToString(Set().TimeLimit));
    m_netLoad = ResourceManager::Instance()->LoadAssetAsync<Template>(kSweepNet);
    // The net arrives at some later time or not at all, so `m_sweepNet` is tested wherever it is
    // used. It stays hidden until a tap is judged.
    m_netLoad.Completed(Bind(this, [this](const AssetOperationHandle& handle) {
        if (!handle.IsValid()) return;
        m_sweepNet = handle.InstantiateObject();
        if (m_sweepNet) m_sweepNet->SetActive(false);
    }));
    // The area copies were added to the bar just now; the cursor is moved in front so that they do
    // not cover it.
    m_cursor->GetNode().MoveToFront();
}

std::string UIQTEAreaTap::TimeToString(int seconds) {
    // For example, 3725 seconds give "01:02:05": 3725 / 3600 = 1, the remaining 125 / 60 = 2, and
    // 5 seconds are left.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void UIQTEAreaTap::OnUpdate() {
    if (_gameState == GameState::Started) {
        m_cursor->Move();
        _currentTime += Clock::Delta();
        // The last frame usually overshoots the limit; clamping at 0 keeps the clock from showing
        // a negative time.
        m_clock->SetText(TimeToString(ToInt(std::max(0.0f, static_cast<float>(Set().TimeLimit) - _currentTime))));
        if (_currentTime >= static_cast<float>(Set().TimeLimit)) {
            OnGameOver(false, true);
            // Leaves before CheckRoundEnd, which could otherwise start a new round in a game that
            // is over.
            return;
        }
        CheckRoundEnd();
    }
    if (_gameState == GameState::None && _delayStartTimer.Update(Clock::Delta())) BeginGame();
    // Armed by the click on the countdown guide. Once the cursor is inside the target, the flag is
    // cleared so the tap guide opens only once, and the game is paused at a spot where a tap hits.
    if (m_updateHitResult && _gameState == GameState::Started) {
        const Ref<UIQTETapAreaItem> area = GetCurrAreaItem();
        if (area && area->CompareTo(m_cursor->_currPosPercent, Reversed()) == 0) {
            m_updateHitResult = false;
            AddTapGuide();
        }
    }
}

void UIQTEAreaTap::BeginGame() {
    _gameState = GameState::Started;
    _currentTime = 0;
    // The round must be entered before the guide check, which looks for round index 0; the index
    // is -1 until then.
    EnterNewRound();
    CheckAddCountDownGuide();
}

void UIQTEAreaTap::EnterNewRound() {
    const int played = std::min<int>(kRoundsPlayed, static_cast<int>(Set().Rounds.size()));
    // From -1 the index goes to 0. A set of three rounds plays 0, 1, 0, 1; a set of one gives a
    // remainder by 1 and stays at 0.
    _currRoundIdx = (_currRoundIdx + 1) % played;
    const QTEAreaTap::Round& round = Set().Rounds[_currRoundIdx];
    m_cursor->Init(round.CursorMoveDir, round.CursorSpeed);
    _roundRunning = true;
    for (int i = 0; i < std::ssize(_tapAreaItems); ++i) {
        for (const Ref<UIQTETapAreaItem>& item : _tapAreaItems[i]) {
            if (i == _currRoundIdx) {
                item->Show();
            } else {
                item->Hide();
            }
        }
    }
    _currRoundAreaIdx = 0;
}

void UIQTEAreaTap::CheckRoundEnd() {
    if (!m_cursor->CheckReachEnd()) return;
    // From here until the next round GetCurrAreaItem returns null, so taps in the pause are not
    // judged. The time limit goes on running meanwhile.
    _roundRunning = false;
    // Runs on each frame that the cursor stands at the end. With a delay of 0.5, the next round
    // starts on the first frame more than 0.5 s after the cursor arrived.
    if (Clock::GameTime() - m_cursor->_reachedEndTime > Set().Rounds[_currRoundIdx].DelayTime) EnterNewRound();
}

Ref<UIQTETapAreaItem> UIQTEAreaTap::GetCurrAreaItem() const {
    if (!_roundRunning || _currRoundIdx < 0) return nullptr;
    const std::vector<Ref<UIQTETapAreaItem>>& items = _tapAreaItems[_currRoundIdx];
    return _currRoundAreaIdx >= 0 && _currRoundAreaIdx < std::ssize(items) ? items[_currRoundAreaIdx] : nullptr;
}

void UIQTEAreaTap::OnBtnTap() {
    // The button is disabled at the end as well, but this test also covers taps that reach the
    // method another way.
    if (_gameState == GameState::Over) return;
    if (const Ref<UIQTETapAreaItem> area = GetCurrAreaItem(); area && _gameState == GameState::Started)
        OnHitOrMissArea(area, area->CompareTo(m_cursor->_currPosPercent, Reversed()) == 0);
    // The insect reacts to a tap even if nothing was judged, as in the delay before the first
    // round or in the pause between two.
    const CfgObjectTable* row = RowOf(_entityObj);
    if (row && !row->BossAnimation.empty() && _entityObj && _entityObj->CharAnim())
        _entityObj->CharAnim()->Play(row->BossAnimation, kAnimationFade);
}

void UIQTEAreaTap::OnHitOrMissArea(const Ref<UIQTETapAreaItem>& area, bool hit) {
    if (hit) {
        // The counters feed the log lines only. The first judged tap ends the game, so one of them
        // reaches 1, and after a time-out both are 0.
        ++_hitCnt;
        System::Vibrate({.intensity = 0, .sharpness = 0, .seconds = 0.25f});
    } else {
        System::Vibrate({.intensity = 1, .sharpness = 1, .seconds = 0.5f});
    }
    ShakeCamera(_entityObj);
    area->ShowHitOrMissEffect(hit);
    if (hit) {
        OrvexLog::Log(fmt::format("UIQTEAreaTap.OnHitOrMissArea(): Add hitCnt, hitCnt={}", _hitCnt));
    } else {
        ++_missCnt;
        OrvexLog::Log(fmt::format("UIQTEAreaTap.OnHitOrMissArea(): Add missCnt, missCnt={}", _missCnt));
    }
    OnGameOver(hit, false);
}

void UIQTEAreaTap::OnGameOver(bool caught, bool timeOut) {
    OrvexLog::Log(
        fmt::format("UIQTEAreaTap.OnGameOver(): succeeded={}, missCnt={}, hitCnt={}", caught, _missCnt, _hitCnt));
    // Set first, since this state stops the updates of cursor and clock and turns away further
    // taps.
    _gameState = GameState::Over;
    _roundRunning = false;
    Find<Button>("BtnTap")->SetInteractable(false);
    const Ref<Node> model = ModelOf(_entityObj);
    if (m_sweepNet && model) {
        // On a catch the net lands on the insect, on a miss 0.2 to the side along x. After a
        // time-out it is placed too but stays hidden, as there was no swing.
        m_sweepNet->SetPosition(model->Position() + Vec3(caught ? 0 : kNetMiss, 0, 0));
        m_sweepNet->SetActive(!timeOut);
    }
    if (_entityObj && _entityObj->CharAnim()) _entityObj->CharAnim()->Play("PickUp");
    // The outcome waits 2.5 s after a tap, which leaves time to see the net and the hit or miss
    // effect, and 1 s after a time-out. `caught` is captured by value because it is used long
    // after this call has returned.
    Tweens::After(this, timeOut ? kTimeOutWait : kTapWait, Bind(this, [this, caught] {
                      // Keeps the result from being sent twice, should the game be ended more than
                      // once.
                      if (m_resultSent) return;
                      m_resultSent = true;
                      if (m_sweepNet) m_sweepNet->SetActive(false);
                      if (AudioManager::Exists() && UITools::GetConstant())
                          AudioManager::Instance()->FadeOutMusicVolume(UITools::GetConstant()->FadeVol);
                      if (caught) {
                          Find("WinObj")->SetActive(true);
                      } else {
                          Find("LoseObj")->SetActive(true);
                          if (const Ref<Node> model = ModelOf(_entityObj)) model->SetActive(false);
                          UITools::ShowTipsText("呀，昆虫逃走了~");
                      }
                      if (const Ref<Node> barGroup = Find("BarRect")->Parent()->Parent()) barGroup->SetActive(false);
                      Find("BtnTap")->Parent()->SetActive(false);
                      Find("Hint")->SetActive(false);
                      MiniGame::SendResult(caught);
                  }));
}

void UIQTEAreaTap::CheckAddCountDownGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // Shown only in the first round, and only while the player is in the QTE guide; otherwise the
    // game simply runs on.
    if (_currRoundIdx != 0 || !guides || !guides->IsDoingMyGuide(NewbieGuideType::QTE)) return;
    _gameState = GameState::Paused;
    m_cursor->Stop();
    guides->Add2DNewbieGuide(NewbieGuideType::QTE, {.target = Find("CountDownArea"), .clickAction = Bind(this, [this] {
                                                                                         _gameState =
                                                                                             GameState::Started;
                                                                                         m_cursor->Restart();
                                                                                         // From now on OnUpdate watches for the cursor to
                                                                                         // enter the target and then opens the second guide.
                                                                                         m_updateHitResult = true;
                                                                                     })});
}

void UIQTEAreaTap::AddTapGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides || !guides->IsDoingMyGuide(NewbieGuideType::QTE)) return;
    _gameState = GameState::Paused;
    m_cursor->Stop();
    guides->Add2DNewbieGuide(NewbieGuideType::QTE, {.target = Find("ClickGuideArea"), .clickAction = Bind(this, [this] {
                                                                                          _gameState =
                                                                                              GameState::Started;
                                                                                          m_cursor->Restart();
                                                                                          // The guide's click stands in for the tap. The state
                                                                                          // must be Started again before this call, because
                                                                                          // OnBtnTap does not judge a tap while paused; the
                                                                                          // cursor was stopped inside the target, so the tap
                                                                                          // is meant to hit.
                                                                                          OnBtnTap();
                                                                                      })});
}

}  // namespace tide
