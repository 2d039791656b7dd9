/*
 * Runs the HUD of a level: room arrows, power, goods counter, tasks, income, magnifier and exit.
 * OnCreate binds buttons and messages once, and OnRefresh fills the window from the Setup that the
 * world hands over. After that taps mostly become messages to the world, whose own messages update
 * the stored counts and flags from which the Refresh methods redraw. The current room and the list
 * of visited rooms are kept here and decide whether a step is allowed. Movement and performances
 * both lock input, so handlers store their flag before they call RefreshState.
 */
#include "level/hud/ui_main.h"

#include <algorithm>
#include <ranges>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "devtools/show_fps.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/assets/asset_system.h"
#include "framework/audio/audio_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "ui/touch/click_catchers.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/ui_unlock_entry.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr int kTaskRows = 2;
constexpr Color kTaskDone = Color::Hex(0x3dff00);
constexpr Color kTaskOpen = Color::Hex(0xffee00);
constexpr float kTaskBanWidth = 380;
constexpr float kTaskBanHeightOne = 120;
constexpr float kTaskBanHeightTwo = 180;
constexpr float kIntroGrowSeconds = 0.5f;
constexpr float kIntroHoldSeconds = 2;
constexpr float kIntroShrinkSeconds = 0.3f;
constexpr float kTaskBanFadeSeconds = 0.3f;
/// Between the intro card's last row and the goods counter under it.
constexpr float kNumBgGap = 10;
constexpr float kNumBgSlideSeconds = 0.5f;
constexpr float kEmptyBannerWidth = 600;
constexpr float kEmptyBannerHeight = 80;
constexpr float kEmptyBannerSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseDelay = 0.1f;
constexpr float kBonusGrowSeconds = 0.5f;
constexpr float kBonusHoldSeconds = 2;
constexpr float kBonusFadeSeconds = 0.3f;
/// A power change tip rests this long at the end of its move.
constexpr float kPowerTipLinger = 0.5f;
/// The power cells end short of the level's title, however many the level has.
constexpr float kPowerCellsWidth = 400;
constexpr Color kSearchShadowOn = Color::Hex(0x03293f);
constexpr Color kSearchShadowOff = Color::Hex(0x6f6f6f, 169 / 255.f);

constexpr const char* kArrows[] = {"Up", "Down", "Left", "Right"};

std::string DigitsOf(int number) {
    return std::to_string(number);
}

}  // namespace

TIDE_WINDOW(UIMain);

// Set-up.

void UIMain::OnCreate() {
    m_numBg = Find("NumBg");
    // Width and x are read while the counter is at rest. SlideNumBg works from these values, never
    // from where a slide happens to be.
    m_numBgWidth = m_numBg->GetRect().Width();
    m_numBgX = m_numBg->GetRect().AnchoredPosition().x;

    OnClick("BtnExit", &UIMain::ClickExit);
    OnClick("BtnUp", Bind(this, [this] { ClickArrow(0, 1); }));
    OnClick("BtnDown", Bind(this, [this] { ClickArrow(0, -1); }));
    OnClick("BtnLeft", Bind(this, [this] { ClickArrow(-1, 0); }));
    OnClick("BtnRight", Bind(this, [this] { ClickArrow(1, 0); }));
    // The magnifier's bubble over an arrow leads the same way.
    OnClick("BubbleUp", Bind(this, [this] { ClickArrow(0, 1); }));
    OnClick("BubbleDown", Bind(this, [this] { ClickArrow(0, -1); }));
    OnClick("BubbleLeft", Bind(this, [this] { ClickArrow(-1, 0); }));
    OnClick("BubbleRight", Bind(this, [this] { ClickArrow(1, 0); }));
    OnClick("BtnAdd", &UIMain::ClickAdd);
    OnClick("MaskButton1", Bind(this, [this] { ToggleQuest(0); }));
    OnClick("MaskButton2", Bind(this, [this] { ToggleQuest(1); }));
    OnClick("QuestCloseBtn", &UIMain::CloseQuest);
    Find<UIUnlockEntry>("BtnSearch")->OnClicked.Add(Bind(this, &UIMain::ClickSearch));
    Find<UIEmptyClicker>("PassClick")->OnClickEvent.Add(Bind(this, &UIMain::ClickBonus));
    // Only a game started with the developer tools has the switch.
    Find("HideUI")->SetActive(System::DeveloperMode());
    OnClick("HideUI", &UIMain::ClickHideUI);

    for (const char* side : kArrows) {
        Find(std::string("Bubble") + side)->SetActive(false);
    }
    for (const char* hidden : {"BubbleExit", "BubbleExit2", "BtnAdd", "HandTemplate", "CatchBuff", "BonusTips", "Quest",
                               "QuestCloseBtn", "PowerChangeTips"}) {
        Find(hidden)->SetActive(false);
    }
    m_searchTimer = Timer::CreateOnceTimer(Constants().MagnifierIdleTime);
    m_powerBar.Create(*this, {.tipsLinger = kPowerTipLinger, .cellsWidth = kPowerCellsWidth});

    EventGrouper.AddListener(this, &UIMain::OnPowerChange);
    EventGrouper.AddListener(this, &UIMain::OnMoveState);
    EventGrouper.AddListener(this, &UIMain::OnPerformState);
    EventGrouper.AddListener(this, &UIMain::OnMarkBound);
    // A handler without a parameter, like this one, does not show which message it is for, so the
    // type is spelled out.
    EventGrouper.AddListener<BattleEvent::Battle2UIBackClock>(this, &UIMain::OnBackClock);
    EventGrouper.AddListener(this, &UIMain::OnTaskInfo);
    EventGrouper.AddListener<BattleEvent::Battle2UIObjectClear>(this, &UIMain::OnObjectClear);
    EventGrouper.AddListener<BattleEvent::UIObjectDesOver>(this, &UIMain::OnObjectDesOver);
    EventGrouper.AddListener<BattleEvent::Battle2UIBonusTips>(this, &UIMain::OnBonusTips);
    EventGrouper.AddListener(this, &UIMain::OnIncomeChange);
    EventGrouper.AddListener<BattleEvent::CheckStartValueItemeTipsGuide>(this, &UIMain::OnValueItemTips);
    AssetSystem::UnloadUnusedAssets();
}

void UIMain::OnRefresh() {
    // Blocks the window during set-up. With tasks it stays until the list has faded in at the end
    // of EndTaskIntro.
    Find("Mask")->SetActive(true);
    ShowExitTips2(false);

    const Setup& setup = UserData<Setup>();
    m_currentSceneID = setup.sceneId;
    m_hasItemNum = setup.goodsCount;
    m_taskInfos = setup.tasks;
    m_hasBonus = setup.hasBonusObject;
    m_world = setup.world;
    m_levelMaxPower = setup.power;
    m_isTaskOver = false;
    Find("PassClick")->SetActive(m_hasBonus);

    // The frontier, also while an earlier level is replayed.
    const Ref<DataLevel> progress = GetData<DataLevel>();
    const CfgChapterTable* chapter = CfgChapter::TryFind(progress->ChapterId);
    // The title shows the last three digits of the level's id, so 2015 would read as 15. A chapter
    // without a row leaves its title empty.
    Find<Text>("LevelText")
        ->SetText(UITools::GetLanguage("General_Area", progress->ChapterId, progress->LevelId % 1000,
                                       chapter ? chapter->Title : std::string()));

    const CfgSceneTable& scene = CfgScene::Get(m_currentSceneID);
    m_maxX = scene.RoomNum.x;
    m_maxY = scene.RoomNum.y;
    m_grid = {scene.StartPoint.x, scene.StartPoint.y};
    m_power = setup.power;
    // The starting room counts as visited, so the player can return to it without power.
    m_developedGrids = {m_grid};

    RefreshBtnArrows();
    m_powerBar.InitContent(setup.power, setup.power);
    RefreshAdd();

    for (int row = 0; row < kTaskRows; ++row) {
        const std::string n = std::to_string(row + 1);
        const bool shown = row < static_cast<int>(m_taskInfos.size());
        Find("Target" + n)->SetActive(shown);
        Find("Task" + n)->SetActive(shown);
        if (!shown) continue;
        const TaskInfo& task = m_taskInfos[row];
        Find<Text>("TextDetail" + n)->SetText(task.name);
        Find<Text>("TextDetailNum" + n)->SetText("x" + std::to_string(task.targetNum - task.rewardNum));
    }
    PlaceNumBg();

    PlayTaskIntro();
    RefreshTaskRows();
    RefreshIncome(0);

    // A developer's label, in builds for developers only.
    const bool showId = System::DeveloperMode() && GameWorld::EnableLevelID();
    Find("LevelID")->SetActive(showId);
    if (showId) Find<Text>("LevelID")->SetText("关卡ID: " + std::to_string(m_currentSceneID));
    // Without tasks there is no intro to end the set-up.
    if (m_taskInfos.empty()) Find("Mask")->SetActive(false);
    m_isInitFinished = true;
}

void UIMain::OnUpdate() {
    // The pulse starts once the magnifier has been left alone for the idle time. If the button
    // cannot be pressed at that moment, the wait starts again instead.
    if (m_searchTimer.Update(Clock::Delta()) && Find("BtnSearch")->IsActiveInTree()) {
        if (!Find<Button>("BtnSearch")->IsInteractable()) {
            m_searchTimer.Reset();
        } else {
            Pulse(Find("BtnSearch"));
        }
    }
    const auto events = Input::Events();
    // Keys count as well as touches, so whatever is pressed first takes the second exit bubble
    // away.
    const bool pressed = std::ranges::any_of(events, [](const InputEvent& event) {
        return event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::KeyDown;
    });
    if (pressed) ShowExitTips2(false);
}

void UIMain::OnDestroy() {
    // Takes back the listener that OnCreate added, with the same object and method. The lookup may
    // come back empty here, hence the check.
    if (const Ref<UIUnlockEntry> search = GetUIComponent<UIUnlockEntry>("BtnSearch"))
        search->OnClicked.Remove(Bind(this, &UIMain::ClickSearch));
}

void UIMain::QTEEnter() {
    for (const char* group : {"Menu", "NumBg", "TopLeft"}) Find(group)->SetActive(false);
}

// Counterpart of QTEEnter: the two must name the same groups, or one would stay hidden after the
// event.
void UIMain::QTERevert() {
    for (const char* group : {"Menu", "NumBg", "TopLeft"}) Find(group)->SetActive(true);
}

void UIMain::ShowExitTips2(bool shown) {
    Find("BubbleExit2")->SetActive(shown);
}

Ref<GameWorld> UIMain::World() const {
    return m_world;
}

// Messages of the world.

void UIMain::OnPowerChange(const BattleEvent::Battle2UIPowerChange& message) {
    m_power = message.Power;
    m_hasItemNum = message.HasItem;
    m_hasBoundNum = message.HasBound;
    // The goods text is left alone here; the new counts reach it with the next refresh of the
    // goods.
    RefreshAdd();
}

void UIMain::OnMoveState(const BattleEvent::Battle2UIMoveState& message) {
    m_isMoving = message.IsMoving;
    m_hasItemNum = message.HasItem;
    m_hasBoundNum = message.HasBound;
    // RefreshState reads the flag stored above, so it has to come after it.
    RefreshState();
    SlideNumBg(m_isMoving);
    RefreshBtnArrows();
    RefreshSearchHands();
    // A pulse still running would go on writing the scale, so it is killed before the size is put
    // back to 1. The same order is kept wherever a pulse is stopped.
    Tweens::Kill(Find("BtnSearch"));
    Find("BtnSearch")->SetLocalScale(1);
    m_searchTimer.Reset();
}

void UIMain::OnPerformState(const BattleEvent::Battle2UIPerformState& message) {
    m_isPerforming = message.IsPerforming;
    m_hasItemNum = message.HasItem;
    m_hasBoundNum = message.HasBound;
    RefreshState();
    RefreshBtnArrows();
    Tweens::Kill(Find("BtnSearch"));
    Find("BtnSearch")->SetLocalScale(1);
    m_searchTimer.Reset();
    if (m_isPerforming) {
        // Time spent watching a performance does not count as idle time, so the magnifier does not
        // start pulsing in the middle of one.
        m_searchTimer.Pause();
    } else {
        m_searchTimer.Resume();
    }
}

void UIMain::OnMarkBound(const BattleEvent::Battle2UIMarkBound& message) {
    m_pickItem = message.PickItem;
    m_worldCamera = message.WorldCamera;
    // Placing the hand or bubble needs the object, the camera, the room and the tasks, but not the
    // counts, which may follow.
    RefreshSearchHands();
    m_hasItemNum = message.HasItem;
    m_hasBoundNum = message.HasBound;
}

void UIMain::OnBackClock() {
    Find("BubbleExit")->SetActive(true);
}

void UIMain::OnTaskInfo(const BattleEvent::Battle2UITaskInfo& message) {
    // An empty list is no news: the rows and the finished flag stay as they are.
    if (message.TaskInfos.empty()) return;
    m_taskInfos = message.TaskInfos;
    m_isTaskOver = message.IsOver;
    RefreshTaskRows();
}

void UIMain::OnObjectClear() {
    // From here on the centre controls stay hidden, ClickExit does nothing, and an empty room
    // reads as everything found.
    m_isClear = true;
    RefreshState();
    // The banner may already be up with the wording for one empty room; refreshing replaces it
    // with the wording for the whole level.
    if (m_hasItemNum <= 0) RefreshGoods();
}

void UIMain::OnObjectDesOver() {
    RefreshState();
}

void UIMain::OnBonusTips() {
    // The bonus is taken, so the tap area goes and cannot ask for it again.
    Find("PassClick")->SetActive(false);
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/effect_appear");
    ShowBonusTips();
}

void UIMain::OnIncomeChange(const BattleEvent::Battle2UIIncomeChange& message) {
    RefreshIncome(message.incomeRatio);
}

// Power.

void UIMain::RefreshAdd() {
    const bool low = m_power <= Constants().StagePower4;
    const Ref<Node> add = Find("BtnAdd");
    // Leaves when the button already matches, so that a further power change at low power does not
    // restart the pulse. Exactly StagePower4 still counts as low.
    if (low == add->IsActive()) return;
    add->SetActive(low);
    Tweens::Kill(add);
    add->SetLocalScale(1);
    if (low) Pulse(add);
}

void UIMain::ClickAdd() {
    UITools::ShowPowerDialog();
}

// Rooms and goods.

void UIMain::ClickArrow(int dx, int dy) {
    const glm::ivec2 target = m_grid + glm::ivec2(dx, dy);
    // CanStep may open the power dialog, so it is asked after the guide, which can hold the player
    // in the room without any dialog.
    if (GuideHoldsTheRoom() || !CanStep(target)) return;
    if (InGrid(target)) {
        // Looked up before the room is added below; the message's last field tells the world
        // whether this is a first visit.
        const bool visited = std::ranges::count(m_developedGrids, target) > 0;
        // The room changes before the message goes out, so that a handler called back while it is
        // being sent draws the arrows for the new room.
        m_grid = target;
        SendMessage(BattleEvent::UI2BattleGridChange{target.x, target.y, !visited});
        if (!visited) m_developedGrids.push_back(target);
    }
    ++GetData<DataRuntime>()->SceneChangedTimes;
}

bool UIMain::CanStep(glm::ivec2 room) {
    const Ref<GameWorld> world = World();
    // With power left, or while moves are free, the room itself is not examined; ClickArrow tests
    // the bounds afterwards.
    if (m_power > 0 || (world && world->MoveFree)) return true;
    if (!InGrid(room)) return false;
    // Without power the player can still walk through visited rooms. An unvisited one brings up
    // the power dialog, and the step is refused.
    if (std::ranges::count(m_developedGrids, room) > 0) return true;
    UITools::ShowPowerDialog();
    return false;
}

// Rooms count from 0, so with RoomNum 3 by 2 the last one is (2, 1).
bool UIMain::InGrid(glm::ivec2 room) const {
    return room.x >= 0 && room.y >= 0 && room.x < m_maxX && room.y < m_maxY;
}

void UIMain::RefreshBtnArrows() {
    // In the order of kArrows: up, down, left, right. In a level 3 wide and 2 high, room (0, 0)
    // shows up and right; y grows upwards.
    const bool neighbours[] = {m_grid.y<m_maxY - 1, m_grid.y> 0, m_grid.x > 0, m_grid.x < m_maxX - 1};
    for (int i = 0; i < 4; ++i) {
        const Ref<Node> arrow = Find(std::string("Btn") + kArrows[i]);
        arrow->SetActive(neighbours[i]);
        arrow->SetLocalScale(1);
    }
    // During a move the counter keeps its text; the message that ends the move brings the refresh.
    if (!m_isMoving) RefreshGoods();
    RefreshSearchButton();
    // The arrows are drawn plainly while the room has goods and with the hint effect once it is
    // empty, which draws the player onwards.
    for (const char* side : kArrows) {
        Find(std::string("Arrow") + side)->SetActive(m_hasItemNum > 0);
        Find(std::string("F_UI_Hint_") + side)->SetActive(m_hasItemNum <= 0);
    }
}

void UIMain::RefreshGoods() {
    const Ref<Node> empty = Find("MaskEmpty");
    const Ref<Text> word = Find<Text>("TextNum");
    if (m_hasItemNum <= 0) {
        Find("TextRest")->SetActive(false);
        // The banner unrolls from width 0 only when it first appears. A refresh while it is up
        // would otherwise replay the animation.
        if (!empty->IsActive()) {
            empty->SetActive(true);
            empty->GetRect().SetSize({0, kEmptyBannerHeight});
            Tweens::Resize(empty, {kEmptyBannerWidth, kEmptyBannerHeight}, kEmptyBannerSeconds);
        }
        // With every room empty there is nowhere else to look.
        Find<Text>("TextEmpty")
            ->SetText(UITools::GetLanguage(m_isClear ? "UISearchMap_AllFound" : "UISearchMap_NoGoods"));
        Find("TextEmpty")->SetActive(true);
    } else {
        Find("TextRest")->SetActive(true);
        Find<Text>("TextRest")->SetText(UITools::GetLanguage("UISearchMap_RestGoods"));
        Find("TextEmpty")->SetActive(false);
        // The unrolling may still be running, so its tween is stopped before the banner is hidden.
        Tweens::Kill(empty);
        empty->SetActive(false);
        if (word->GetText() != DigitsOf(m_hasItemNum)) {
            const Ref<Node> node(&word->GetNode());
            Tweens::Kill(node);
            node->SetLocalScale(1);
            Sequence(node)
                .Append(Tweens::Scale(node, 1.4f, 0.2f).Eased(Ease::OutBounce))
                .Append(Tweens::Scale(node, 1, 0.1f).Eased(Ease::OutBounce));
        }
    }
    const CfgConstantTable& constants = Constants();
    // Tested from the highest threshold down, and the first match wins. The mixed wording needs an
    // exact count, not a minimum.
    if (m_hasItemNum >= constants.ManyGoodsNum) {
        word->SetText(UITools::GetLanguage("UISearchMap_ManyGoods"));
    } else if (m_hasItemNum >= constants.FewGoodsNum) {
        word->SetText(UITools::GetLanguage("UISearchMap_FewGoods"));
    } else if (m_hasItemNum == constants.MixGoodsNum) {
        word->SetText(UITools::GetLanguage("UISearchMap_MixGoods"));
    }
    // With nothing left the label is hidden, whatever text it still holds.
    word->GetNode().SetActive(m_hasItemNum > 0);
}

void UIMain::RefreshState() {
    // Moving and performing can overlap, and input returns only after both have ended.
    const bool input = !m_isMoving && !m_isPerforming;
    SetInteractable(input);
    Find("Center")->SetActive(input && !m_isClear);
}

void UIMain::SlideNumBg(bool aside) {
    // Repeated messages with the same state are ignored, so a slide under way is not restarted.
    if (aside == m_numBgAside) return;
    m_numBgAside = aside;
    Tweens::Kill(m_numBg);
    // Both ends come from the saved rest position. With rest x 100 and width 200 the counter
    // slides to -100 and back to 100, even if it turns round halfway.
    Tweens::MoveAnchoredX(m_numBg, aside ? m_numBgX - m_numBgWidth : m_numBgX, kNumBgSlideSeconds).Eased(Ease::OutSine);
}

void UIMain::Pulse(Ref<Node> node) {
    // Swings between the current size and 1.1. Whoever stops it kills the node's tweens and sets
    // the scale to 1, since the swing may be cut off anywhere.
    Tweens::Scale(node, kPulseScale, kPulseSeconds).Eased(Ease::Linear).Delay(kPulseDelay).Yoyo();
}

// Tasks and income.

void UIMain::PlayTaskIntro() {
    const Ref<Node> intro = Find("Task");
    const Ref<Node> list = Find("TaskBan");
    if (m_taskInfos.empty()) {
        intro->SetActive(false);
        list->SetActive(false);
        // Without tasks there is nothing to fulfil, so the level counts as done and leaving it
        // asks the plain end question.
        m_isTaskOver = true;
        return;
    }
    const Ref<Node> card = Find("TaskBg");
    const Ref<CanvasGroup> cardGroup = card->Get<CanvasGroup>();
    Tweens::Kill(card);
    // The last run left the card shrunk, faded and moved onto the list, so position, scale and
    // alpha are set anew.
    card->SetLocalPosition(Vec3(0));
    card->SetLocalScale(0.1f);
    cardGroup->SetAlpha(1);
    intro->SetActive(true);
    list->SetActive(false);
    // Switched off so that only the tweens below drive the card.
    card->Get<Animator>()->SetEnabled(false);

    Vec3 middle(0);
    // The average of the four corners is the list's middle wherever its pivot lies. It is then
    // turned into the space of the card's parent, because MoveLocal expects a local position.
    for (const Vec3& corner : list->GetRect().WorldCorners()) middle += corner / 4.f;
    const Vec3 target = card->Parent()->ToLocal(middle);
    Tween grow = Tweens::Scale(card, 1, kIntroGrowSeconds);
    if (const Curve* curve = UITools::GetAnimCurveData(0)) grow = grow.Eased(*curve);
    // Grows for 0.5 seconds, holds for 2, then shrinks, moves and fades together in 0.3, so the
    // list takes over after 2.8 seconds.
    Sequence(card)
        .Append(grow)
        .Wait(kIntroHoldSeconds)
        .Append(Tweens::Scale(card, 0.01f, kIntroShrinkSeconds))
        .Join(Tweens::MoveLocal(card, target, kIntroShrinkSeconds))
        .Join(Tweens::Fade(cardGroup, 0.01f, kIntroShrinkSeconds))
        .Eased(Ease::OutSine)
        .OnComplete(Bind(this, &UIMain::EndTaskIntro));
}

void UIMain::EndTaskIntro() {
    Find("Task")->SetActive(false);
    const Ref<Node> list = Find("TaskBan");
    list->SetActive(true);
    const Ref<CanvasGroup> group = list->Get<CanvasGroup>();
    group->SetAlpha(0.1f);
    // The guides get their chance once the list is fully visible, and the mask goes last, so no
    // tap gets through before they have been checked.
    Tweens::Fade(group, 1, kTaskBanFadeSeconds).OnComplete(Bind(this, [this] {
        CheckStartFirstLevelGuide();
        CheckStartSecondLevel();
        CheckStartShakeTree();
        CheckStartCatchFishGuide();
        CheckStartQTEGuide();
        CheckStartDigExhibits();
        Find("Mask")->SetActive(false);
    }));
}

void UIMain::RefreshTaskRows() {
    for (int row = 0; row < kTaskRows; ++row) {
        const std::string n = std::to_string(row + 1);
        const Ref<Text> name = Find<Text>("TextTask" + n);
        const Ref<Text> count = Find<Text>("TextTaskNum" + n);
        const Ref<Node> done = Find("ImgDone" + n);
        const Ref<Node> star = Find("ImgStar" + n);
        const Ref<Node> quest = Find("BtnQuest" + n);
        Find("TaskRow" + n)->SetActive(row < static_cast<int>(m_taskInfos.size()));
        // Rows beyond the tasks are also emptied, so nothing from a previous list remains in them.
        if (row >= static_cast<int>(m_taskInfos.size())) {
            name->SetText("");
            count->SetText("");
            done->SetActive(false);
            star->SetActive(false);
            quest->SetActive(false);
            continue;
        }
        const TaskInfo& task = m_taskInfos[row];
        name->SetText(task.name);
        // Finding more than asked for also counts as done, which keeps the remainder below from
        // reaching zero or less: target 5 with 2 found shows x3.
        if (task.rewardNum >= task.targetNum) {
            name->SetColor(kTaskDone);
            done->SetActive(true);
            star->SetActive(true);
            quest->SetActive(false);
            count->SetText("");
            // Reached on every refresh with a finished row, not just on the one that finished it.
            CheckStartTaskGuide();
        } else {
            name->SetColor(kTaskOpen);
            count->SetText("x" + std::to_string(task.targetNum - task.rewardNum));
            done->SetActive(false);
            star->SetActive(false);
            quest->SetActive(true);
        }
    }
    RefreshTaskBan();
}

void UIMain::RefreshTaskBan() {
    const Ref<Node> list = Find("TaskBan");
    if (m_taskInfos.empty()) {
        list->SetActive(false);
        return;
    }
    // The height follows the number of tasks, and PlaceNumBg depends on it for the counter's
    // place.
    list->GetRect().SetSize({kTaskBanWidth, m_taskInfos.size() == 1 ? kTaskBanHeightOne : kTaskBanHeightTwo});
}

void UIMain::PlaceNumBg() {
    if (m_taskInfos.empty()) return;
    // Under the list as it will stand once the intro has shrunk onto it.
    RefreshTaskBan();
    const Rect& list = Find("TaskBan")->GetRect();
    Rect& counter = m_numBg->GetRect();
    // The list's y is taken as its top edge and the counter's as its middle. With the list at -100
    // and 120 high and a counter 60 high: -100 - 120 - 10 - 30 = -260.
    const float y = list.AnchoredPosition().y - list.Height() - kNumBgGap - counter.Height() / 2;
    counter.SetAnchoredPosition({counter.AnchoredPosition().x, y});
}

void UIMain::ToggleQuest(int row) {
    if (row >= static_cast<int>(m_taskInfos.size())) return;
    // Tapping the row whose hint is open closes it, while tapping the other row swaps the text and
    // leaves the panel up.
    const bool open = !(Find("Quest")->IsActive() && m_questRow == row);
    m_questRow = open ? row : -1;
    Find<Text>("QuestText")->SetText(m_taskInfos[row].tip);
    Find("Quest")->SetActive(open);
    Find("QuestCloseBtn")->SetActive(open);
}

void UIMain::CloseQuest() {
    m_questRow = -1;
    Find("Quest")->SetActive(false);
    Find("QuestCloseBtn")->SetActive(false);
}

void UIMain::RefreshIncome(float ratio) {
    const int percent = ToInt(ratio * 100);
    Find<Text>("IncomeRatio")->SetText(std::to_string(percent) + "%");
    // A ratio of 1 fills half of the image, so 0.5 shows 50% and a fill of 0.25.
    Find<Image>("IncomeBar")->SetFill(ratio / 2);
    const CfgConstantTable& constants = Constants();
    const int bounds[] = {constants.Profit02, constants.Profit03, constants.Profit04, constants.Profit05,
                          constants.Profit06};
    int grade = 1;
    // Stops at the first bound above the percentage, so the bounds must ascend. If they were 20,
    // 40, 60, 80 and 100, then 50 would pass two and get grade 3. Reaching a bound exactly earns
    // the higher grade, and the result runs from 1 to 6.
    for (const int bound : bounds) {
        if (percent < bound) break;
        ++grade;
    }
    Find<Text>("NameText")->SetText(UITools::GetLanguage("UIMap_Profit0" + std::to_string(grade)));
}

// Magnifier, exit and bonus.

void UIMain::ClickSearch() {
    Tweens::Kill(Find("BtnSearch"));
    Find("BtnSearch")->SetLocalScale(1);
    m_searchTimer.Reset();
    // Refused when the tasks are done and the room has nothing left unmarked. While a task is open
    // the magnifier also works in an empty room, since the marked object may lie in another one.
    if (m_isTaskOver && (m_hasItemNum <= 0 || m_hasBoundNum >= m_hasItemNum)) {
        UITools::ShowTips("UITips_NoGoods");
        return;
    }
    // Tapping marks nothing yet: the request leaves from the dialog's callback, and the HUD shows
    // the result when OnMarkBound is called.
    UITools::ShowAdDialog(
        UITools::GetLanguage("UITips_Magnifier"), [] { SendMessage(BattleEvent::UI2BattleMarkBound{}); }, "", nullptr,
        "激励视频|放大镜|游戏提示|0|放大镜");
}

void UIMain::RefreshSearchButton() {
    // Marked objects are not considered here, so a room whose goods are all marked keeps a live
    // button, and ClickSearch answers with a tip.
    const bool off = m_hasItemNum <= 0 && m_isTaskOver;
    Find<Button>("BtnSearch")->SetInteractable(!off);
    Find<UISprite>("SearchIcon")->SetSpriteName(off ? "icon_Magnifier02_Image" : "icon_Magnifier_Image");
    Find<Text>("TextSearch")->SetShadowColor(off ? kSearchShadowOff : kSearchShadowOn);
}

void UIMain::RefreshSearchHands() {
    // Everything is hidden first, so at most one pointer shows afterwards: the hand for this room
    // or a bubble for another.
    for (const char* side : kArrows) Find(std::string("Bubble") + side)->SetActive(false);
    const Ref<Node> hand = Find("HandTemplate");
    hand->SetActive(false);
    const Ref<EntityPickupObject> object = m_pickItem;
    if (!object || !m_worldCamera || !object->Root()) return;

    const std::string hint = HintText(*object);
    const glm::ivec2 room = object->Room();
    if (room == m_grid) {
        const Vec3 point = object->Root()->Position();
        const Vec3 onScreen = m_worldCamera->WorldToScreen(point);
        // A point behind the camera has no usable place on the screen, so no hand is shown.
        if (onScreen.z <= 0) return;
        const Ref<Node> search = Find("Search");
        hand->SetLocalPosition(Vec3(ProjectToLocal(*search, *m_worldCamera, point), 0));
        hand->SetActive(true);
        return;
    }
    // Left and right go before up and down: from room (1, 1) an object in (2, 0) lights the right
    // bubble. After that step x matches and the down bubble follows.
    const char* side =
        room.x == m_grid.x ? (room.y < m_grid.y ? "Down" : "Up") : (room.x > m_grid.x ? "Right" : "Left");
    Find(std::string("Bubble") + side)->SetActive(true);
    Find<Text>(std::string("TextBubble") + side)->SetText(hint);
}

std::string UIMain::HintText(const EntityPickupObject& object) const {
    const CfgObjectTable* row = object.Avatar() ? object.Avatar()->TabAvatar() : nullptr;
    if (!row) return "";
    // Searched from the back, so if two open tasks want the object, the later one gives the name.
    // With no such task the object's own name is used.
    for (auto task = m_taskInfos.rbegin(); task != m_taskInfos.rend(); ++task) {
        if (!task->IsDone() && std::ranges::count(task->ObjectIds, row->Id) > 0) return task->name;
    }
    return row->Name;
}

void UIMain::ClickExit() {
    if (m_isClear) return;
    const Ref<GameWorld> world = World();
    // Three ways out: finished tasks end the level as done, an open task without finds goes
    // straight home, and an open task with finds ends the level as not done.
    if (m_taskInfos.empty() || m_isTaskOver) {
        UITools::ShowDialog(UITools::GetLanguage("UISearchMap_ConfirmEnd"), Bind(this, [this] { LeaveLevel(true); }));
    } else if (!world || world->pickupItemIds.empty()) {
        UITools::ShowDialog(UITools::GetLanguage("UISearchMap_NoGoodsConfirmEnd"), Bind(this, &UIMain::GoHome));
    } else {
        UITools::ShowDialog(UITools::GetLanguage("UI_QuitLevel"), Bind(this, [this] { LeaveLevel(false); }));
    }
}

void UIMain::LeaveLevel(bool isTaskOver) {
    UITools::CloseWindow("UIDigGame");
    // The world closes the run on this message; the flag tells it whether the tasks were
    // fulfilled.
    SendMessage(BattleEvent::UI2BattleBattleOver{isTaskOver});
}

void UIMain::GoHome() {
    UITools::CloseWindow("UIDigGame");
    // Changes the procedure directly, without the battle-over message that LeaveLevel sends.
    FsmManager::Instance()->Transition("NodeMain");
}

void UIMain::ClickBonus() {
    // Only asks the world. The banner appears and the tap area goes when OnBonusTips is called.
    SendMessage(BattleEvent::UI2BattleBonusCount{});
}

void UIMain::ShowBonusTips() {
    const Ref<Node> banner = Find("BonusTips");
    const Ref<CanvasGroup> group = banner->Get<CanvasGroup>();
    // Stops a banner still playing, whose final step would otherwise hide the new one too early.
    Tweens::Kill(banner);
    banner->SetActive(true);
    banner->SetLocalScale(0);
    group->SetAlpha(0);
    Tween grow = Tweens::Scale(banner, 1, kBonusGrowSeconds);
    if (const Curve* curve = UITools::GetAnimCurveData(0)) grow = grow.Eased(*curve);
    // Grows and fades in for 0.5 seconds, stays for 2 and fades out in 0.3. The last call switches
    // the node off, since the fade stops at 0.01 and not at zero.
    Sequence(banner)
        .Append(grow)
        .Join(Tweens::Fade(group, 1, kBonusGrowSeconds))
        .Wait(kBonusHoldSeconds)
        .Append(Tweens::Fade(group, 0.01f, kBonusFadeSeconds))
        .Call(Bind(banner.Get(), [banner] { banner->SetActive(false); }))
        .Eased(Ease::OutSine);
}

void UIMain::ClickHideUI() {
    m_isHidden = !m_isHidden;
    // A clear HUD still takes taps, the switch's among them.
    Go()->GetOrAdd<CanvasGroup>()->SetAlpha(m_isHidden ? 0 : 1);
    // The frame counter is hidden and shown together with the HUD, if there is one.
    if (const Ref<ShowFPS> fps = ShowFPS::instance()) fps->SetShown(!m_isHidden);
}

}  // namespace tide
