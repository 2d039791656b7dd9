#include "bench/measures.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "bench/draws.h"
#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_space.h"
#include "engine/host.h"
#include "engine/motion/figure.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/pinch_zoom.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "hall/walkers/ui_order_npc.h"
#include "hall/walkers/ui_tourist_npc.h"
#include "hall/walkers/ui_worker_npc.h"
#include "market/customers/market_npc.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/temp_folder.h"
#include "support/game.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_manager.h"

namespace tide {
namespace {

constexpr int kStalls = 15;
constexpr int kStands = 10;
/// Goods that sell on any stall.
constexpr int kGoods[] = {1008024, 1008014, 1008054, 1008094};

/// A late player's hall with every block built, every stall at its top level and full, and every museum stand open.
void PrepareFullHall() {
    SaveAtLevel(5008)();
    std::string levels, items, stands;
    for (int stall = 1; stall <= kStalls; ++stall) {
        const char* comma = stall > 1 ? "," : "";
        levels += fmt::format(R"({}"{}":5)", comma, stall);
        items += fmt::format(R"({}"{}":{{"ItemId":{},"ItemNum":30}})", comma, stall, kGoods[stall % 4]);
    }
    for (int stand = 1; stand <= kStands; ++stand) stands += fmt::format("{}{}", stand > 1 ? "," : "", stand);
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           fmt::format(R"({{"unlockedMarketBlock":[1001,1002,1003,1004,1005],"stallLevel":{{{}}},)"
                                       R"("allStallItems":{{{}}},"unlockedAreaID":[{}]}})",
                                       levels, items, stands));
    // Announced long ago: the museum's announcement would otherwise pan the hall out to the wing.
    Preferences::SetString("STORAGE_DATA_PLAYER",
                           fmt::format(R"({{"Coins":500000,"Diamond":5000,"Exp":60000,"FunctionUnlockRecord":{}}})",
                                       EveryFeatureAnnounced()));
}

Ref<UIHallPage> HallPage() {
    const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>();
    if (!hall || !hall->Page()) throw std::runtime_error("The hall is not shown");
    return hall->Page();
}

/// The nearest canvas above the node that has a reach, as a figure finds the one that decides whether it is posed.
const Canvas* ReachCanvasOf(const Node& node) {
    for (const Node* above = &node; above; above = above->ParentNode()) {
        for (const auto& component : above->Components()) {
            const Canvas* canvas = component->AsCanvas();
            if (canvas && canvas->HasReach()) return canvas;
        }
    }
    return nullptr;
}

/// Counts the hall's walkers as the frame just drawn showed them. One is on the screen when the point it stands on is.
WalkerCount CountWalkers() {
    const Ref<UIHallPage> page = HallPage();
    const Box2 screen{{0, 0}, Vec2(Display::Size())};
    WalkerCount count;
    const auto add = [&](const auto& views) {
        for (const auto& view : views) {
            if (!view || !view->GetNode().IsActiveInTree()) continue;
            ++count.walking;
            const Ref<Figure> body = view->Body();
            const Canvas* canvas = body ? ReachCanvasOf(body->GetNode()) : nullptr;
            if (canvas && canvas->IsOutOfReach()) continue;
            ++count.inReach;
            if (screen.Contains(ScreenPosition(view->GetNode()))) ++count.onScreen;
        }
    };
    add(page->Customers());
    add(page->OrderCustomers());
    add(page->Workers());
    add(page->Tourists());
    return count;
}

/// Keeps so many figures walking in the hall, adding customers of its own to those of the game. The crowd comes in
/// evenly over `fillSeconds`, and each one that leaves is followed by a newcomer, so that once a walk's length has
/// passed they are spread over the whole of their paths, as in a hall that has been open a while, rather than walking
/// as one pile from the entrance.
class Crowd {
public:
    Crowd(int size, double fillSeconds)
        : m_size(size), m_fillFrames(std::max(1, static_cast<int>(fillSeconds / Player::kFrameSeconds))) {}

    /// Called once a frame.
    void TopUp() {
        if (m_frame++ % kArrivalFrames != 0) return;
        const Ref<UIHallPage> page = HallPage();
        std::erase_if(m_added, [](const std::weak_ptr<MarketNPC>& npc) { return npc.expired(); });
        const auto waiting = std::ranges::count_if(m_added, [](const std::weak_ptr<MarketNPC>& npc) {
            const std::shared_ptr<MarketNPC> model = npc.lock();
            return model && !model->UINpc;
        });
        const auto walking = static_cast<std::ptrdiff_t>(page->Customers().size() + page->OrderCustomers().size() +
                                                         page->Workers().size() + page->Tourists().size());
        const auto allowed = static_cast<std::ptrdiff_t>(std::min<std::int64_t>(
            m_size, (static_cast<std::int64_t>(m_size) * m_frame + m_fillFrames - 1) / m_fillFrames));
        const std::ptrdiff_t arriving =
            std::min<std::ptrdiff_t>(allowed - walking - waiting, std::max(1, m_size * kArrivalFrames / kBurstFrames));
        for (std::ptrdiff_t arrival = 0; arrival < arriving; ++arrival) {
            const int id = m_nextId++;
            auto npc = std::make_shared<MarketNPC>(id, 1 + id % kStalls, true);
            m_added.push_back(npc);
            page->AddMarketNPC(std::move(npc));
        }
    }

private:
    static constexpr int kArrivalFrames = 3;
    /// The quickest that a whole crowd may come in, when it has to make up for many that left at once.
    static constexpr int kBurstFrames = 180;

    int m_size;
    int m_fillFrames;
    int m_frame = 0;
    int m_nextId = 100000;
    std::vector<std::weak_ptr<MarketNPC>> m_added;
};

PlayerOptions Options(const BenchOptions& options, std::function<void()> prepare) {
    return {.size = options.size, .prepareSave = std::move(prepare)};
}

void EnterHall(Player& player) {
    StartGame(player);
    AwaitHome(player);
    player.WaitFor("UIExhibitionHall");
}

/// Keeps the crowd up while the hall settles.
void Settle(Player& player, Crowd& crowd, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / Player::kFrameSeconds); ++frame) {
        crowd.TopUp();
        player.Step();
    }
}

/// Zooms the hall out as far as it goes with the wheel at the middle of the screen, as a player does to watch the
/// whole floor and its crowd, keeping the crowd up meanwhile.
void ZoomOut(Player& player, Crowd& crowd) {
    const Ref<PinchZoom> zoom = HallPage()->Zoom();
    const Vec2 middle = Vec2(Display::Size()) / 2.0f;
    constexpr int kMostNotches = 40;
    for (int notch = 0; notch < kMostNotches && zoom->Content().GetNode().LocalScale().x > zoom->ZoomMin(); ++notch) {
        InputQueue::Post({.kind = InputEvent::Kind::PointerMove, .position = middle});
        InputQueue::Post({.kind = InputEvent::Kind::Wheel, .position = middle, .wheel = -1});
        crowd.TopUp();
        player.Step();
    }
    if (zoom->Content().GetNode().LocalScale().x > zoom->ZoomMin())
        throw std::runtime_error("The hall did not zoom out");
    Settle(player, crowd, 1);
}

/// The hall as it is measured: every block built, a crowd of `walkers` come in and settled over the whole of their
/// paths, zoomed out as far as it goes.
struct BusyHall {
    BusyHall(const BenchOptions& options, int walkers, double fillSeconds, double settleSeconds)
        : player(Options(options, PrepareFullHall)), crowd(walkers, fillSeconds) {
        EnterHall(player);
        Settle(player, crowd, settleSeconds);
        ZoomOut(player, crowd);
    }

    Player player;
    Crowd crowd;
};

/// The buttons of the home that open a window.
constexpr const char* kHomeButtons[] = {
    "UIHome/BtnSetting",   "UIHome/EntryTask",       "UIHome/EntryGrocery",  "UIHome/BtnWareHouse",
    "UIHome/BtnWorker",    "UIHome/BtnRecuritment",  "UIHome/BtnSkin",       "UIHome/BtnChapter",
    "UIHome/SignButton",   "UIHome/BtnOnlineReward", "UIHome/CollectButton", "UIHome/BtnNotice",
    "UIHome/Energy",       "UIHome/AddCoin",         "UIHome/BuffButton",    "UIHome/RandomTreasure",
    "UIHome/LevelUpPanel",
};

struct Hitch {
    double ms = 0;
    std::string what;

    void Note(double frameMs, const std::string& cause) {
        if (frameMs > ms) *this = {frameMs, cause};
    }
};

/// Taps each button of the home in turn, timing the frames of the tap and of the window's opening, then closes what
/// it opened. Saving is timed in a frame that writes the largest records, and in a pause.
Hitch MeasureHitches(Player& player, Crowd& crowd, int framesAfter) {
    Hitch worst;
    for (const char* button : kHomeButtons) {
        const Target target(button);
        if (!target.IsReachable()) continue;
        const std::vector<Ref<UIWindow>> before = WindowManager::Instance()->Windows();
        const Vec2 point = target.ReachablePoint();
        InputQueue::Post({.kind = InputEvent::Kind::PointerMove, .position = point});
        InputQueue::Post({.kind = InputEvent::Kind::PointerDown, .position = point});
        FrameCosts costs;
        costs.Add(MeasureFrame(player));
        InputQueue::Post({.kind = InputEvent::Kind::PointerUp, .position = point});
        for (int frame = 0; frame < framesAfter; ++frame) costs.Add(MeasureFrame(player));
        std::string opened;
        for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows()) {
            if (std::ranges::find(before, window) != before.end()) continue;
            opened += std::string(opened.empty() ? "" : ", ") + std::string(window->WindowName());
            window->Close();
        }
        worst.Note(costs.Worst(), fmt::format("opening {} with {}", opened.empty() ? "nothing" : opened, button));
        Settle(player, crowd, 1);
    }
    // Every record that a sale or a purchase changes.
    GetData<DataExhibitionHall>()->SetDirty();
    GetData<DataPlayer>()->SetDirty();
    worst.Note(MeasureFrame(player).Whole(), "saving the hall");
    worst.Note(TimeOf([&] { player.Pause(); }), "saving at a pause");
    player.Resume();
    return worst;
}

/// The finds' frames of one level, from its start room, once its entrance has settled.
FrameCosts MeasureLevel(const BenchOptions& options, int levelId, int frames, Fill& fill) {
    Player player(Options(options, SaveAtLevel(levelId)));
    StartGame(player);
    AwaitHome(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(levelId);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.Wait(3);
    MeasureFrames(player, 5);
    return MeasureFrames(player, frames, &fill);
}

/// From the launch of the process to the first tap that the home takes, stepping the game by the time that really
/// passes and drawing every frame, as the game does on a desktop.
double MeasureStart(const BenchOptions& options) {
    const TempFolder save;
    Host host({.saveFolder = save.Path(), .size = options.size, .seed = 1, .useDesktop = false});
    PrepareFullHall();
    host.Start(kBootScene);
    auto last = std::chrono::steady_clock::now();
    const auto frame = [&] {
        const auto now = std::chrono::steady_clock::now();
        host.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        host.Draw();
    };
    // Whatever the home shows first: an announcement, a dated event's pop-up, or the home itself. Each is taken once
    // it has begun to go, or the settings have begun to open.
    struct Tappable {
        Target target;
        std::function<bool()> taken;
    };
    const std::vector<Tappable> tappables = [] {
        std::vector<Tappable> list;
        for (const char* location :
             {"UIFunctionUnlock/bg", "UIUniversalActivity/btnClose", "UIFoxActivityGuoQingTaskList/CloseButton"}) {
            const Target target(location);
            list.push_back({target, [target] { return !target.IsReachable(); }});
        }
        list.push_back(
            {Target("UIHome/BtnSetting"), [] { return bool(WindowManager::Instance()->GetWindow("UISetting")); }});
        return list;
    }();
    constexpr double kPatience = 120;
    while (SecondsSinceLaunch() < kPatience) {
        frame();
        const auto reachable =
            std::ranges::find_if(tappables, [](const Tappable& tappable) { return tappable.target.IsReachable(); });
        if (reachable == tappables.end()) continue;
        const Vec2 point = reachable->target.ReachablePoint();
        InputQueue::Post({.kind = InputEvent::Kind::PointerMove, .position = point});
        InputQueue::Post({.kind = InputEvent::Kind::PointerDown, .position = point});
        frame();
        InputQueue::Post({.kind = InputEvent::Kind::PointerUp, .position = point});
        frame();
        if (reachable->taken()) return SecondsSinceLaunch();
    }
    throw std::runtime_error("The home took no tap");
}

}  // namespace

Measures Measure(const BenchOptions& options) {
    const int frames = options.quick ? 5 : options.frames;
    // The crowd comes in over two minutes, and the hall runs half a minute more, so that the first have left and every
    // part of the paths has its walkers.
    const double fill = options.quick ? 1 : 120;
    const double settle = options.quick ? 1 : 150;
    Measures measures;

    const auto wanted = [&](std::string_view phase) { return options.only.empty() || options.only == phase; };
    if (wanted("start")) measures.startSeconds = MeasureStart(options);
    if (options.only == "fill") measures.fill.Measure(frames);

    if (options.only == "replay") {
        const BusyHall hall(options, options.walkers, fill, settle);
        const GpuRecording recording = RecordFrame();
        if (options.draws) PrintDraws(recording, options.quick ? 1 : 30);
        measures.hallReplay = MeasureReplays(recording, frames, measures.fill);
    }

    if (wanted("hall")) {
        BusyHall hall(options, options.walkers, fill, settle);
        Player& player = hall.player;
        Crowd& crowd = hall.crowd;
        // Each frame's walkers are counted before the next one runs, outside the time taken.
        int frame = 0;
        measures.fewestOnScreen = std::numeric_limits<int>::max();
        const auto count = [&] {
            measures.lastWalkers = CountWalkers();
            measures.fewestOnScreen = std::min(measures.fewestOnScreen, measures.lastWalkers.onScreen);
        };
        measures.hall = MeasureFrames(player, frames, &measures.fill, [&] {
            if (frame++ > 0) count();
            crowd.TopUp();
        });
        count();
        measures.hallReplay = MeasureReplays(RecordFrame(), frames, measures.fill);
        if (!options.picture.empty()) player.Picture().SavePng(options.picture);
        const Hitch hitch = MeasureHitches(player, crowd, options.quick ? 3 : 45);
        measures.worstHitch = hitch.ms;
        measures.worstHitchWhat = hitch.what;
    }

    std::vector<int> levels = options.levels;
    if (!wanted("level")) levels = {-1};
    if (levels.empty()) levels = options.quick ? std::vector{5008} : std::vector{1008, 2008, 3008, 4008, 5008};
    for (const int levelId : levels) {
        if (levelId < 0) break;
        FrameCosts costs = MeasureLevel(options, levelId, frames, measures.fill);
        if (measures.level.Empty() || costs.Whole() > measures.level.Whole()) {
            measures.level = std::move(costs);
            measures.levelId = levelId;
        }
    }
    measures.peakMb = PeakResidentMb();

    if (options.only == "logic") {
        // The hall's logic alone is timed, over many frames, for a profile that no hitch or yardstick dilutes.
        BusyHall hall(options, options.walkers, fill, settle);
        Player& player = hall.player;
        Crowd& crowd = hall.crowd;
        FrameCosts costs;
        for (int frame = 0; frame < frames; ++frame) {
            crowd.TopUp();
            costs.Add({.logic = TimeOf([&] { player.Step(); })});
            // Drawing works out what the frame moved, so the next frame's logic starts from that, as in the game.
            DrawNow();
        }
        measures.hall = std::move(costs);
    }

    if (wanted("growth")) {
        BusyHall hall(options, options.manyWalkers, fill, settle);
        Player& player = hall.player;
        Crowd& crowd = hall.crowd;
        measures.manyWalkersLogic = MeasureFrames(player, frames, nullptr, [&] { crowd.TopUp(); }).Logic();
    }
    return measures;
}

}  // namespace tide
