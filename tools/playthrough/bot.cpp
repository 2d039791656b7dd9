/*
 * Runs the game as a loop of single acts: Run calls Act, Act lets HandleInterruptions clear
 * whatever stands in the way and otherwise hands over to the play for the current procedure, and
 * NoteProgress then compares the game with how the act before left it. Two counters bound the
 * loop, one for acts that throw and one for acts that change nothing, and both end in DeadEnd,
 * which leaves Run as a DeadEndError. The journal gets a row for each new frontier level, and Run
 * closes the last one.
 */
#include "playthrough/bot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "level/game_world.h"
#include "platform/display.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/videos.h"
#include "ui/guide/guide_view.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_manager.h"

namespace tide {
namespace {

/// After so many acts in a row that changed nothing, the player is stuck.
constexpr int kPatientActs = 40;
/// Acts in a row that failed, as when a window came over the target in the middle of a tap.
constexpr int kFailedActs = 5;

/// The windows that make a screen rather than stand over one.
bool IsScreen(std::string_view name) {
    // DismissPopup passes over these names, so it never closes the bag while PackBag is at work.
    // UITips is among them too, which is why HandleInterruptions has to try its buttons by name.
    return name == "UIHome" || name == "UIMain" || name == "UIExhibitionHall" || name == "UITips" ||
           name == "UILoading" || name == "UIIconFly" || name == "UITagsWith3DModel" || name == "UICursor" ||
           name == "UIBag" || name == "UIVideoPlayer";
}

}  // namespace

// Player and journal are held by reference and must outlive the bot; the options are copied.
Bot::Bot(Player& player, Journal& journal, BotOptions options)
    : m_player(player), m_journal(journal), m_options(options) {}

bool Bot::Finished() const {
    return LevelHelper::LevelFinished(m_options.lastLevelId);
}

void Bot::Run() {
    StartGame(m_player);
    m_frontier = GetData<DataLevel>()->LevelId;
    m_journal.BeginLevel(m_frontier, GetData<DataPlayer>()->Coins, GetData<DataPlayer>()->GetMainCityLevel());
    while (!Finished()) {
        // DeadEndError is itself a std::exception, so it needs its own handler first, or the
        // general one would count it as a failed tap and play on. The sixth failure in a row calls
        // DeadEnd from inside the handler, and that throw leaves Run.
        try {
            Act();
            m_failedActs = 0;
        } catch (const DeadEndError&) {
            throw;
        } catch (const std::exception& error) {
            // A target that moved or was covered between looking and tapping: look again, but not for ever.
            if (++m_failedActs > kFailedActs) DeadEnd(error.what());
        }
        // Runs after a failed act as well, so failures that leave the game unchanged also count as
        // idle acts.
        NoteProgress();
    }
    m_journal.EndLevel(GetData<DataPlayer>()->Coins, GetData<DataPlayer>()->GetMainCityLevel());
}

// Pictures come first, since the act that follows may close the very window that is new. An
// interruption uses up the whole act, and the procedure is read afresh on the next one.
void Bot::Act() {
    m_journal.TakeShots(m_player);
    const std::string_view procedure = FsmManager::Instance()->CurrentNodeName();
    if (HandleInterruptions()) {
    } else if (procedure == Procedure::kTown) {
        PlayLevel();
    } else if (procedure == Procedure::kPack) {
        PackBag();
    } else if (procedure == Procedure::kMain) {
        AtHome();
    } else {
        // At half a second an act, a procedure without a branch here that never changes is given
        // up by NoteProgress after about 20 seconds.
        m_player.Wait(0.5);
    }
}

void Bot::NoteProgress() {
    const Ref<DataLevel> levels = GetData<DataLevel>();
    // While the next chapter is locked, the frontier is taken to be that chapter's first level: in
    // chapter 2 it is (2 + 1) * 1000 + 1 = 3001. Time spent earning the unlock is thus booked to
    // the level it leads to.
    const int frontier = levels->NeedUnlockNextChapter ? (levels->ChapterId + 1) * 1000 + 1 : levels->LevelId;
    // Once the last level is passed no new row is begun, so the EndLevel in Run closes the row of
    // that level.
    if (frontier != m_frontier && !Finished()) {
        m_frontier = frontier;
        m_journal.BeginLevel(frontier, GetData<DataPlayer>()->Coins, GetData<DataPlayer>()->GetMainCityLevel());
    }
    // The game is boiled down to one string, and equal strings mean that the act achieved nothing.
    // Whatever is left out of it, such as energy, does not count as progress.
    std::string state = fmt::format("{} {} {} {}", FsmManager::Instance()->CurrentNodeName(), frontier,
                                    GetData<DataPlayer>()->Coins, NewbieGuideSequence::Instance()->StepId());
    for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows())
        state += " " + std::string(window->WindowName());
    // In a level, spent power, a step to another room or a changed count of items or objects is
    // progress too, though coins and windows stay the same.
    if (const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
        world && FsmManager::Instance()->IsInBattle()) {
        state += fmt::format(" {} {} {} {} {}", world->Power, world->currentGridPos.x, world->currentGridPos.y,
                             world->pickupItemIds.size(), world->sceneObjects.size());
    }
    if (state == m_lastState) {
        if (++m_idleActs > kPatientActs) DeadEnd("nothing that the player can do changes the game");
    } else {
        m_idleActs = 0;
        m_lastState = std::move(state);
    }
}

// The picture is taken before the throw, while the screen still shows where the player got stuck.
void Bot::DeadEnd(const std::string& why) {
    m_journal.TakeShot(m_player, "dead_end");
    std::string windows;
    for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows())
        windows += " " + std::string(window->WindowName());
    throw DeadEndError(fmt::format("Dead end at level {} in {}: {} (windows:{}; guide step {})", m_frontier,
                                   FsmManager::Instance()->CurrentNodeName(), why, windows,
                                   NewbieGuideSequence::Instance()->StepId()));
}

void Bot::Watch() {
    if (!m_options.videos) DeadEnd("a video is the only way on");
    WatchVideo(m_player);
    m_journal.AddVideo();
}

// The time away goes into the journal as waiting, so two minutes add 120 seconds to the current
// row. The game then has to be brought up again with StartGame, as at the start of Run.
void Bot::Restart(TimeSpan away, std::string_view what) {
    m_journal.AddWait(away.TotalSeconds(), what);
    m_player.Restart(away);
    StartGame(m_player);
}

// Goes from what blocks most to what blocks least and handles one thing per call. True means that
// the caller should look at the game again before doing anything else.
bool Bot::HandleInterruptions() {
    if (IsVideoPlaying()) {
        // A video that the game started by itself: sit through it.
        WatchVideo(m_player);
        m_journal.AddVideo();
        return true;
    }
    if (HandleGuide()) return true;
    if (m_player.CanTap("UIFunctionUnlock/bg")) {
        m_player.TapWhenReady("UIFunctionUnlock/bg");
        m_player.Wait(1);
        return true;
    }
    for (const char* answer :
         {"UIHome/LevelUpPanel", "UITips/BtnDlgOK", "UITips/BtnFailedAdTipClosed", "UITips/BtnCancel"}) {
        if (m_player.CanTap(answer)) {
            m_player.TapWhenReady(answer);
            m_player.Wait(0.5);
            return true;
        }
    }
    if (const Target gotIt = Target::Caption("知道了"); m_player.CanTap(gotIt)) {
        m_player.TapWhenReady(gotIt);
        m_player.Wait(0.5);
        return true;
    }
    if (m_player.CanTap("UIObjectDescription/OK")) {
        m_player.TapWhenReady("UIObjectDescription/OK");
        return true;
    }
    return DismissPopup();
}

// False means that no step needs an answer here: none is shown, the game is loading, or the step
// asks for a move that belongs to the play itself. PackBag, for one, carries out the Drag steps.
bool Bot::HandleGuide() {
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    if (!sequence->IsStepShown() || m_player.IsShown("UILoading")) return false;
    const int id = AwaitGuideStep(m_player);
    switch (static_cast<GuideTrigger>(CfgTutorials::Get(id).TriggerType)) {
        case GuideTrigger::Drag:
        case GuideTrigger::Dig:
        case GuideTrigger::Catch:
            // The game being played does what these ask.
            return false;
        default: break;
    }
    if (GuideView::HasHole(CfgTutorials::Get(id))) {
        // The hole is looked up anew on each try because it may still be moving; it gets up to 10
        // * 0.5 = 5 seconds to come on screen.
        for (int tries = 0; tries < 10 && !Target(GuideHole(m_player)).IsShown(); ++tries) m_player.Wait(0.5);
        if (!Target(GuideHole(m_player)).IsShown()) {
            // What cannot be reached is tapped beside until the guide lets go, as a person would.
            m_journal.NoteFault(fmt::format("level {}: guide step {} points off the screen", m_frontier, id));
            // Stops as soon as the guide moves to another step, so that the taps do not spill into
            // it.
            for (int tap = 0; tap < 12 && sequence->IsStepShown() && sequence->StepId() == id; ++tap) {
                m_player.Tap(Vec2(Display::Size()) * Vec2(0.5f, 0.6f));
                m_player.Wait(0.3);
            }
            return true;
        }
    }
    FollowGuideStep(m_player);
    return true;
}

// Walks the window list from its end and closes at most one window per call, by the first of the
// names that can be tapped. Null entries are skipped.
bool Bot::DismissPopup() {
    const std::vector<Ref<UIWindow>> windows = WindowManager::Instance()->Windows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (!*window || IsScreen((*window)->WindowName())) continue;
        const std::string name((*window)->WindowName());
        for (const char* close :
             {"Close", "BtnClose", "CloseBtn", "ExitBtn", "BtnDlgOK", "OkButton", "BtnOK", "OK", "FirstBtn"}) {
            const std::string path = name + "/" + close;
            if (m_player.CanTap(path)) {
                m_player.TapWhenReady(path);
                m_player.Wait(0.5);
                return true;
            }
        }
    }
    return false;
}

}  // namespace tide
