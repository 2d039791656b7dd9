#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/energy/data_energy.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "hub/home/ui_home.h"
#include "level/hud/ui_main.h"
#include "monkey/controls.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/system.h"
#include "publisher/sdk/sdk_manager.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "support/log_watch.h"
#include "support/player.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;

/// A late save: the last chapter's frontier, a market block with goods on its stalls, and the money to try what
/// costs.
constexpr int kLateLevel = 5007;
constexpr std::int64_t kLateCoins = 2'000'000;
constexpr std::int64_t kLateDiamonds = 20'000;
constexpr std::int64_t kLateExp = 20'000;

/// How often the run looks for a way back, and how many inputs the search may take.
constexpr int kWayBackEvery = 200;
constexpr int kWayBackInputs = 80;
/// How long a start that waits for the SDK may keep its player before it offers to quit, and a little more.
constexpr int kLaunchPatienceSeconds = 62;

/// Texts a person might type: plain, Chinese, empty-looking, long, and those that break careless code.
constexpr std::array kTexts{"abc",
                            "潮汐集市",
                            "13800138000",
                            " ",
                            "😀🌊",
                            "'; DROP TABLE preferences;--",
                            "%s%n{0}{1}",
                            "\\\"\n",
                            "１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０",
                            "<b>bold</b>",
                            "0",
                            "-1",
                            "99999999999999999999"};

/// What the game rightly logs as errors when the login service lets it down, as the run makes it do; no other service's
/// fault makes a login fail.
constexpr std::array kLoginErrors{"Login failed"};
constexpr double kFaultAftermathSeconds = 120;
/// And while the server clock has had no good answer since its service last let it down. It asks again every 30 s of
/// game time, which stands still while the game is minimised, so this lasts for a while of play rather than of real
/// time; longer than this after the fault, it is a clock that no longer asks.
constexpr std::array kClockServiceErrors{"服务器时间错误"};
constexpr double kClockRecoveryGameSeconds = 60;
/// And when the clock has been set back past a day it remembers.
constexpr std::array kClockErrors{"当前服务器时间小于最新签到时间"};

constexpr std::uint64_t kStreamSpread = 0x9E3779B97F4A7C15ull;

std::uint64_t g_seed = 0;
int g_step = 0;

enum class Input {
    TapControl,
    DoubleTap,
    TapAnywhere,
    Drag,
    Flick,
    Pinch,
    Hold,
    Wheel,
    Type,
    WaitShort,
    WaitLong,
    Pause,
    Restart,
    MoveClock,
    Fault,
};

struct Weighted {
    Input input;
    int weight;
};

constexpr std::array kInputs{
    Weighted{Input::TapControl, 36}, Weighted{Input::DoubleTap, 6}, Weighted{Input::TapAnywhere, 8},
    Weighted{Input::Drag, 10},       Weighted{Input::Flick, 4},     Weighted{Input::Pinch, 3},
    Weighted{Input::Hold, 3},        Weighted{Input::Wheel, 2},     Weighted{Input::Type, 4},
    Weighted{Input::WaitShort, 12},  Weighted{Input::WaitLong, 2},  Weighted{Input::Pause, 2},
    Weighted{Input::Restart, 1},     Weighted{Input::MoveClock, 3}, Weighted{Input::Fault, 2},
};

/// Whether the home's or the level's own screen takes taps: the places a player can always carry on from.
bool IsAtHomeOrInALevel() {
    if (!IsUncovered()) return false;
    const Ref<UIWindow> base = FsmManager::Instance()->IsInHome() ? Ref<UIWindow>(UITools::GetWindow<UIHome>())
                                                                  : Ref<UIWindow>(UITools::GetWindow<UIMain>());
    if (!base || !base->Go()) return false;
    for (const LiveControl& control : LiveControls()) {
        if (control.node->IsWithin(*base->Go())) return true;
    }
    return false;
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : m_options(options),
          // Another stream than the game's, which starts from the seed itself. The start is mixed from the seed, so
          // that neighbouring seeds begin far apart on the stream rather than a draw or two from each other.
          m_random(RandomStream(options.seed * kStreamSpread + 1).NextBits()),
          m_resumed(!options.saveFolder.empty() && std::filesystem::exists(options.saveFolder / "preferences.db")),
          m_player(PlayerOptionsOf(options, m_resumed)),
          // A save that was left behind may come from a later clock than this run's.
          m_clockWentBack(m_resumed) {}

    MonkeyOutcome Run() {
        for (g_step = 1; g_step <= m_options.inputs; ++g_step) {
            Preferences::SetInt(kStepKey, g_step);
            if (std::optional<std::string> failure = Attempt([&] { MakeInput(); })) return Failed(*failure);
            if (m_options.announceSaves) {
                // Every input ends with a frame, and so with a commit.
                fmt::print("saved {}\n", g_step);
                std::fflush(stdout);
            }
            if (g_step % kWayBackEvery == 0 || g_step == m_options.inputs) {
                if (std::optional<std::string> failure = Attempt([&] { FindWayBack(); })) return Failed(*failure);
            }
        }
        return m_outcome;
    }

    MonkeyOutcome Failed(std::string failure) {
        m_outcome.failure = std::move(failure);
        m_outcome.step = g_step;
        return m_outcome;
    }

    void TakePicture(const std::filesystem::path& file) { m_player.Picture().SavePng(file); }

private:
    static PlayerOptions PlayerOptionsOf(const MonkeyOptions& options, bool resumed) {
        PlayerOptions player{.seed = options.seed, .saveFolder = options.saveFolder};
        if (options.lateSave) {
            player.prepareSave = [] {
                SaveAtLevel(kLateLevel)();
                Preferences::SetString("STORAGE_DATA_PLAYER",
                                       fmt::format(R"({{"Coins":{},"Diamond":{},"Exp":{},"FunctionUnlockRecord":{}}})",
                                                   kLateCoins, kLateDiamonds, kLateExp, EveryFeatureAnnounced()));
                Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                                       R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":2,"2":1,"3":1},)"
                                       R"("allStallItems":{"1":{"ItemId":1008014,"ItemNum":6},)"
                                       R"("2":{"ItemId":1008014,"ItemNum":3}}})");
            };
        }
        // A save that a killed run left behind is played on as it is.
        if (resumed) player.prepareSave = nullptr;
        return player;
    }

    /// Runs the input, then the checks; gives what went wrong.
    template <class Call>
    std::optional<std::string> Attempt(const Call& call) {
        NoteFaults();
        try {
            call();
            StartAgainIfQuit();
        } catch (const std::exception& error) {
            return fmt::format("the test player stopped: {}", error.what());
        }
        NoteFaults();
        NoteScreens();
        if (std::optional<std::string> failure = CheckTheStart()) return failure;
        if (m_clockFaultSeen) {
            for (const char* text : kClockServiceErrors) m_watch.TakeErrors(text);
            if (std::optional<std::string> failure = NoteClockRecovery()) return failure;
        }
        // What a failing service leaves behind lasts until the game next asks it, and a hanging request runs out.
        if (m_loginFaultSeen && Clock::RealTime() - *m_loginFaultSeen < kFaultAftermathSeconds) {
            for (const char* text : kLoginErrors) m_watch.TakeErrors(text);
        }
        if (m_clockWentBack) {
            for (const char* text : kClockErrors) m_watch.TakeErrors(text);
        }
        if (!m_watch.Errors().empty()) return fmt::format("an error was logged: {}", m_watch.Errors().front());
        return CheckBalances();
    }

    std::optional<std::string> CheckBalances() const {
        if (!DataManager::Exists()) return std::nullopt;
        if (const Ref<DataPlayer> player = GetData<DataPlayer>()) {
            if (player->Coins < 0) return fmt::format("the coins are {}", player->Coins);
            if (player->Diamond < 0) return fmt::format("the diamonds are {}", player->Diamond);
            for (const auto& [id, count] : player->ItemDict) {
                if (count < 0) return fmt::format("there are {} of item {}", count, id);
            }
        }
        if (const Ref<DataEnergy> energy = GetData<DataEnergy>(); energy && energy->Energy < 0) {
            return fmt::format("the energy is {}", energy->Energy);
        }
        return std::nullopt;
    }

    void Trace(std::string_view what) const {
        if (m_options.trace) fmt::print("{} {}\n", g_step, what);
    }

    Input PickInput() {
        int total = 0;
        for (const Weighted& entry : kInputs) total += entry.weight;
        int pick = m_random.Range(0, total);
        for (const Weighted& entry : kInputs) {
            if ((pick -= entry.weight) < 0) return entry.input;
        }
        return Input::WaitShort;
    }

    Vec2 AnyPoint() {
        const Vec2 size(Display::Size());
        return {m_random.Range(0.0f, size.x - 1), m_random.Range(0.0f, size.y - 1)};
    }

    /// A live control's point most of the time, else anywhere.
    Vec2 SomePoint(const std::vector<LiveControl>& controls) {
        if (controls.empty() || m_random.Value() < 0.15f) return AnyPoint();
        return controls[m_random.Range(0, static_cast<int>(controls.size()))].point;
    }

    Vec2 PickFrom(const std::vector<Vec2>& points) {
        return points[m_random.Range(0, static_cast<int>(points.size()))];
    }

    Vec2 SomeOffset() {
        const float reach = static_cast<float>(Display::Size().y) * 0.4f;
        return {m_random.Range(-reach, reach), m_random.Range(-reach, reach)};
    }

    void MakeInput() {
        if (IsVideoPlaying()) {
            if (m_random.Value() < 0.5f) {
                Trace("skip the video");
                m_player.Tap("SkipVideo");
            } else {
                Trace("watch the video");
                m_player.Wait(1);
            }
            return;
        }
        const Input input = PickInput();
        // Only the gestures aim; the tree is not cheap to read.
        const std::vector<LiveControl> controls =
            input < Input::WaitShort ? LiveControls() : std::vector<LiveControl>{};
        switch (input) {
            case Input::TapControl: {
                const Vec2 point = SomePoint(controls);
                Trace(fmt::format("tap {} {}", point.x, point.y));
                m_player.Tap(point);
                break;
            }
            case Input::DoubleTap: {
                const Vec2 point = SomePoint(controls);
                Trace(fmt::format("double tap {} {}", point.x, point.y));
                m_player.Tap(point);
                m_player.Tap(point);
                break;
            }
            case Input::TapAnywhere: {
                const Vec2 point = AnyPoint();
                Trace(fmt::format("tap {} {}", point.x, point.y));
                m_player.Tap(point);
                break;
            }
            case Input::Drag:
            case Input::Flick: {
                const Vec2 from = SomePoint(controls);
                const Vec2 offset = SomeOffset();
                Trace(fmt::format("drag {} {} by {} {}", from.x, from.y, offset.x, offset.y));
                const Vec2 to = glm::clamp(from + offset, Vec2(0), Vec2(Display::Size()) - 1.0f);
                if (m_random.Value() < 0.5f) {
                    m_player.DragBy(from, to - from, m_random.Range(0.1f, 1.0f));
                } else {
                    m_player.Flick(from, to - from);
                }
                break;
            }
            case Input::Pinch: {
                const Vec2 point = SomePoint(controls);
                const float factor = m_random.Range(0.4f, 2.5f);
                Trace(fmt::format("pinch {} {} by {}", point.x, point.y, factor));
                m_player.Pinch(point, factor);
                break;
            }
            case Input::Hold: {
                const Vec2 point = SomePoint(controls);
                const float seconds = m_random.Range(0.3f, 2.0f);
                Trace(fmt::format("hold {} {} for {}", point.x, point.y, seconds));
                m_player.Hold(point, seconds);
                break;
            }
            case Input::Wheel: {
                const Vec2 point = SomePoint(controls);
                const float notches = m_random.Range(-5.0f, 5.0f);
                Trace(fmt::format("wheel {} {} by {}", point.x, point.y, notches));
                m_player.Wheel(point, notches);
                break;
            }
            case Input::Type: {
                std::vector<Vec2> fields;
                for (const LiveControl& control : controls) {
                    if (control.isTextField) fields.push_back(control.point);
                }
                if (fields.empty()) {
                    Trace("type nowhere");
                    m_player.Step();
                    break;
                }
                const Vec2 field = fields[m_random.Range(0, static_cast<int>(fields.size()))];
                const char* text = kTexts[m_random.Range(0, static_cast<int>(kTexts.size()))];
                Trace(fmt::format("type at {} {}: {}", field.x, field.y, text));
                m_player.Type(field, text);
                if (m_random.Value() < 0.5f) m_player.PressKey(Key::Enter);
                break;
            }
            case Input::WaitShort: {
                const float seconds = m_random.Range(0.05f, 3.0f);
                Trace(fmt::format("wait {}", seconds));
                m_player.Wait(seconds);
                break;
            }
            case Input::WaitLong: {
                const float seconds = m_random.Range(10.0f, 60.0f);
                Trace(fmt::format("wait {}", seconds));
                m_player.Wait(seconds);
                break;
            }
            case Input::Pause: {
                const float seconds = m_random.Range(1.0f, 7200.0f);
                Trace(fmt::format("minimise for {} s", seconds));
                m_player.Pause();
                m_player.Wait(seconds);
                m_player.Resume();
                break;
            }
            case Input::Restart: {
                const TimeSpan away = TimeSpan::FromSeconds(m_random.Range(0.0f, 3.0f * 86400));
                const bool faulty = m_random.Value() < 0.3f;
                const Service service = SomeService();
                const Fault fault = SomeFault();
                Trace(fmt::format("restart after {} s{}", away.TotalSeconds(),
                                  faulty ? fmt::format(", service {} fault {}", int(service), int(fault)) : ""));
                m_player.Restart(away, [&] {
                    if (faulty) StandIn::SetFault(service, fault);
                });
                // The clocks start again, and the game asks every service anew.
                m_loginFaultSeen.reset();
                m_clockFaultSeen.reset();
                m_clockHangSeen.reset();
                m_sdkStartFaulted = false;
                break;
            }
            case Input::MoveClock: {
                // Mostly forward, as time goes; back as a player who sets their clock does.
                const float days =
                    m_random.Value() < 0.7f ? m_random.Range(0.01f, 3.0f) : m_random.Range(-3.0f, -0.01f);
                Trace(fmt::format("move the clock by {} days", days));
                m_clockWentBack |= days < 0;
                m_player.MoveClock(TimeSpan::FromDays(days));
                m_player.Step();
                break;
            }
            case Input::Fault: {
                if (m_random.Value() < 0.4f) {
                    Trace("lift the faults");
                    LiftFaults();
                } else {
                    const Service service = SomeService();
                    const Fault fault = SomeFault();
                    Trace(fmt::format("service {} fault {}", int(service), int(fault)));
                    StandIn::SetFault(service, fault);
                }
                m_player.Step();
                break;
            }
        }
    }

    Service SomeService() { return static_cast<Service>(m_random.Range(0, StandIn::kServiceCount)); }

    Fault SomeFault() {
        const float pick = m_random.Value();
        return pick < 0.6f ? Fault::Fail : pick < 0.8f ? Fault::Nonsense : Fault::Hang;
    }

    /// What the run has seen, as a measure of how far it got.
    void NoteScreens() {
        if (!WindowManager::Exists()) return;
        for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows()) {
            if (window) m_outcome.windowsSeen.emplace(window->WindowName());
        }
        if (FsmManager::Exists() && FsmManager::Instance()->IsInBattle() && GetData<DataRuntime>()->CurrLevelTable) {
            m_outcome.levelsSeen.insert(GetData<DataRuntime>()->CurrLevelTable->Id);
        }
    }

    /// A game that was told to quit is started again, as its player would.
    void StartAgainIfQuit() {
        if (!System::QuitRequested()) return;
        Trace("the game quit: start it again");
        m_quitFrom = ProcedureName();
        if (std::optional<std::string> failure = CheckTheStart()) throw std::runtime_error(*failure);
        m_player.Restart();
        m_loginFaultSeen.reset();
        m_clockFaultSeen.reset();
        m_clockHangSeen.reset();
        m_sdkStartFaulted = false;
    }

    /// A start gives up on the SDK only when the run made the SDK's start fail or hang, and is left while it waits for
    /// the login only when the run made the login fail or hang: any other start that offers to quit, or quits, is stuck
    /// for a reason of its own.
    std::optional<std::string> CheckTheStart() {
        if (!IsStartingUp()) return std::nullopt;
        if (System::QuitRequested()) {
            if (!SdkHasStarted()) {
                if (m_sdkStartFaulted) return std::nullopt;
                return "the game quit while it started, with an SDK that was not made to fail";
            }
            if (m_loginFaultSeen) return std::nullopt;
            return "the game quit while its start waited for a login that was not made to fail";
        }
        if (!m_sdkStartFaulted && m_player.IsShown("@Disconnected")) {
            return "the start offers to quit after waiting for an SDK that was not made to fail";
        }
        return std::nullopt;
    }

    static bool SdkHasStarted() { return SDKManager::Exists() && SDKManager::Instance()->IsSdkInitFinished(); }

    void NoteFaults() {
        if (StandIn::FaultOf(Service::Login) != Fault::None) m_loginFaultSeen = Clock::RealTime();
        const Fault clock = StandIn::FaultOf(Service::Time);
        if (clock != Fault::None) m_clockFaultSeen = Clock::GameTime();
        if (clock == Fault::Hang) m_clockHangSeen = Clock::RealTime();
        if (StandIn::FaultOf(Service::SdkStart) != Fault::None && !SdkHasStarted()) m_sdkStartFaulted = true;
    }

    /// Ends the clock's allowance once it has a time again with its service well.
    std::optional<std::string> NoteClockRecovery() {
        if (StandIn::FaultOf(Service::Time) != Fault::None || !DataManager::Exists()) return std::nullopt;
        // A request sent while the clock hung runs into its time-out later, in the first frame past it, and takes away
        // the time that the clock may have kept or got since; the wait for a time starts again from there.
        if (m_clockHangSeen) {
            if (Clock::RealTime() - *m_clockHangSeen <= HttpRequest{}.timeoutSeconds) return std::nullopt;
            m_clockHangSeen.reset();
            m_clockFaultSeen = Clock::GameTime();
            return std::nullopt;
        }
        if (Clock::GameTime() > *m_clockFaultSeen && GetData<DataRuntime>()->GetServerTimestamp() > 0) {
            m_clockFaultSeen.reset();
            return std::nullopt;
        }
        if (Clock::GameTime() - *m_clockFaultSeen < kClockRecoveryGameSeconds) return std::nullopt;
        return fmt::format("the server clock has no time {} s of play after its service came back",
                           kClockRecoveryGameSeconds);
    }

    static void LiftFaults() {
        for (int service = 0; service < StandIn::kServiceCount; ++service) {
            StandIn::SetFault(static_cast<Service>(service), Fault::None);
        }
    }

    /// Acts as a person who wants to get back: the network comes back, and they wait, watch videos, follow the guide,
    /// tap what closes or confirms, carry what can be carried, else tap anything. Fails when none of that gets there.
    void FindWayBack() {
        Trace("look for a way back");
        LiftFaults();
        m_quitFrom.reset();
        std::size_t inTurn = 0;
        std::size_t carriedInTurn = 0;
        for (int input = 0; input < kWayBackInputs; ++input) {
            if (IsAtHomeOrInALevel()) return;
            if (IsVideoPlaying()) {
                // Skipping forfeits what the video pays for, which may be the way on.
                Trace("  watch the video");
                m_player.Wait(1);
                continue;
            }
            if (FollowGuide()) {
                Trace("  follow the guide");
                continue;
            }
            const std::vector<LiveControl> controls = LiveControls();
            std::vector<Vec2> wayOuts;
            std::vector<Vec2> draggables;
            for (const LiveControl& control : controls) {
                if (LooksLikeAWayOut(control.node->Name())) wayOuts.push_back(control.point);
                if (control.drags) draggables.push_back(control.point);
            }
            if (wayOuts.empty() && IsStartingUp()) {
                // A start that waits for the SDK or the login offers nothing to tap until it gives up; a person waits
                // for it, then quits and starts again.
                Trace("  wait for the start");
                WaitForTheStart();
            } else if (input % 4 == 3 || controls.empty()) {
                Trace("  wait");
                m_player.Wait(1);
            } else if (!wayOuts.empty() && m_random.Value() < 0.7f) {
                const Vec2 point = PickFrom(wayOuts);
                Trace(fmt::format("  tap a way out at {} {}", point.x, point.y));
                m_player.Tap(point);
            } else if (!draggables.empty() && m_random.Value() < 0.4f) {
                Trace("  carry something");
                // What cannot be tapped away may have to be carried somewhere, as finds out of a list and into a
                // basket: first across the way the list runs, towards the place, as a person would, then there.
                Vec2 from = PickFrom(draggables);
                const float across = static_cast<float>(Display::Size().y) * 0.1f;
                std::vector<Vec2> places;
                for (const LiveControl& control : controls) {
                    if (!control.drags) places.push_back(control.point);
                }
                // Now and then the first move slips the wrong way. Drawn before the place, so that the places picked
                // from a seed stay what they were.
                const bool fumbled = m_random.Value() < 0.1f;
                Vec2 to = places.empty() ? AnyPoint() : PickFrom(places);
                if (input >= kWayBackInputs / 2 && !places.empty()) {
                    // Still stuck halfway, a person carries each thing to each place in turn: a find let go over the
                    // edge of a basket falls out and goes back to its list.
                    const std::size_t pair = carriedInTurn++;
                    from = draggables[pair % draggables.size()];
                    to = places[(pair / draggables.size()) % places.size()];
                }
                const bool up = (to.y < from.y) != fumbled;
                m_player.Press(from);
                m_player.MoveTo(from + Vec2(0, up ? -across : across), 0.2);
                m_player.MoveTo(to, 0.3);
                m_player.Wait(0.2);
                m_player.Release();
            } else if (input >= kWayBackInputs / 2) {
                // Still stuck halfway, a person tries every control in turn, whatever its name.
                const Vec2 point = controls[inTurn++ % controls.size()].point;
                Trace(fmt::format("  tap in turn {} {}", point.x, point.y));
                m_player.Tap(point);
            } else {
                const Vec2 point = SomePoint(controls);
                Trace(fmt::format("  tap {} {}", point.x, point.y));
                m_player.Tap(point);
            }
            m_player.Wait(0.3);
            StartAgainIfQuit();
        }
        if (!IsAtHomeOrInALevel()) {
            // The screen at the end may be one the search has only just reached; a quit says where the rest went.
            const std::string quit =
                m_quitFrom ? fmt::format("; the game quit in procedure {} and was started again", *m_quitFrom) : "";
            throw std::runtime_error(
                fmt::format("dead end: {} inputs found no way back to the home or a level (in {}{})", kWayBackInputs,
                            DescribeScreen(), quit));
        }
    }

    static bool IsStartingUp() {
        return FsmManager::Exists() && FsmManager::Instance()->CurrentNodeName() == Procedure::kInit;
    }

    /// Until the start has gone on, or offers a way out, or has waited so long that it must have offered one.
    void WaitForTheStart() {
        const auto offersAWayOut = [] {
            return std::ranges::any_of(LiveControls(),
                                       [](const LiveControl& c) { return LooksLikeAWayOut(c.node->Name()); });
        };
        for (int second = 0; second < kLaunchPatienceSeconds; ++second) {
            m_player.Wait(1);
            if (!IsStartingUp() || offersAWayOut()) return;
        }
    }

    /// Does as a guide step asks, if it asks to tap or hold; false when it asks nothing of that sort.
    bool FollowGuide() {
        const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
        if (!sequence || !sequence->IsStepShown()) return false;
        const auto trigger = static_cast<GuideTrigger>(CfgTutorials::Get(sequence->StepId()).TriggerType);
        if (trigger == GuideTrigger::Wait) {
            m_player.Wait(1);
            return true;
        }
        if (trigger == GuideTrigger::TapAnywhere || trigger == GuideTrigger::TapAnywhereWithoutTarget) {
            m_player.Tap(Vec2(Display::Size()) * 0.5f);
            m_player.Wait(0.5);
            return true;
        }
        if (trigger != GuideTrigger::Tap && trigger != GuideTrigger::Hold) return false;
        if (!m_player.IsShown("GuideCanvas/GuideArea")) return false;
        const Ref<Node> area = m_player.Find("GuideCanvas/GuideArea");
        if (area->ChildNodes().empty()) return false;
        const Vec2 hole = ScreenPosition(*area->Child(0));
        if (trigger == GuideTrigger::Tap) {
            m_player.Tap(hole);
        } else {
            m_player.Hold(hole, 0.7);
        }
        m_player.Wait(0.5);
        return true;
    }

    static std::string DescribeScreen() {
        // A game that has only just started again has no windows yet.
        std::string windows;
        if (WindowManager::Exists()) {
            for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows()) {
                if (window) windows += fmt::format(" {}", window->WindowName());
            }
        }
        std::string controls;
        for (const LiveControl& control : LiveControls()) controls += fmt::format(" {}", control.node->Path());
        if (const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
            sequence && sequence->IsStepShown()) {
            controls += fmt::format("; guide step {} (trigger {})", sequence->StepId(),
                                    CfgTutorials::Get(sequence->StepId()).TriggerType);
        }
        return fmt::format("procedure {}, windows{}, live controls{}", ProcedureName(),
                           windows.empty() ? " none" : windows, controls.empty() ? " none" : controls);
    }

    static std::string ProcedureName() {
        return std::string(FsmManager::Exists() ? FsmManager::Instance()->CurrentNodeName() : "none");
    }

    MonkeyOptions m_options;
    RandomStream m_random;
    bool m_resumed;
    LogWatch m_watch;
    Player m_player;
    bool m_clockWentBack;
    /// The real time at which the login service was last seen failing on purpose since the game last started.
    std::optional<double> m_loginFaultSeen;
    /// The procedure in which the game last quit during a search for a way back.
    std::optional<std::string> m_quitFrom;
    /// The game time at which the time service was last seen failing, until the clock has a time again.
    std::optional<double> m_clockFaultSeen;
    /// The real time at which the time service was last seen hanging, until its requests have run out.
    std::optional<double> m_clockHangSeen;
    /// Whether the SDK's start was made to fail or hang since the game last started.
    bool m_sdkStartFaulted = false;
    MonkeyOutcome m_outcome;
};

}  // namespace

MonkeyOutcome RunMonkey(const MonkeyOptions& options) {
    g_seed = options.seed;
    g_step = 0;
    Monkey monkey(options);
    MonkeyOutcome outcome = monkey.Run();
    if (!outcome.failure.empty() && !options.pictureFile.empty()) monkey.TakePicture(options.pictureFile);
    return outcome;
}

std::uint64_t CurrentSeed() {
    return g_seed;
}

int CurrentStep() {
    return g_step;
}

}  // namespace tide
