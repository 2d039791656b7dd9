#include "bench/measures.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/host.h"
#include "engine/render/renderer.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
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

/// Keeps so many figures walking in the hall, adding customers of its own to those of the game. They come in a few at a
/// time, and the whole crowd within six seconds, so that it spreads along the paths rather than walking as one pile.
class Crowd {
public:
    explicit Crowd(int size) : m_size(size) {}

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
        const std::ptrdiff_t arriving =
            std::min<std::ptrdiff_t>(m_size - walking - waiting, std::max(1, m_size * kArrivalFrames / kFillFrames));
        for (std::ptrdiff_t arrival = 0; arrival < arriving; ++arrival) {
            const int id = m_nextId++;
            auto npc = std::make_shared<MarketNPC>(id, 1 + id % kStalls, true);
            m_added.push_back(npc);
            page->AddMarketNPC(std::move(npc));
        }
    }

private:
    static constexpr int kArrivalFrames = 3;
    static constexpr int kFillFrames = 180;

    int m_size;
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
        Display::Finish();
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
    const double settle = options.quick ? 1 : 8;
    Measures measures;

    const auto wanted = [&](std::string_view phase) { return options.only.empty() || options.only == phase; };
    if (wanted("start")) measures.startSeconds = MeasureStart(options);
    if (options.only == "fill") measures.fill.Measure(frames);

    if (wanted("hall")) {
        Player player(Options(options, PrepareFullHall));
        EnterHall(player);
        Crowd crowd(options.walkers);
        Settle(player, crowd, settle);
        measures.hall = MeasureFrames(player, frames, &measures.fill, [&] { crowd.TopUp(); });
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
        Player player(Options(options, PrepareFullHall));
        EnterHall(player);
        Crowd crowd(options.walkers);
        Settle(player, crowd, settle);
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
        Player player(Options(options, PrepareFullHall));
        EnterHall(player);
        Crowd crowd(options.manyWalkers);
        Settle(player, crowd, settle);
        measures.manyWalkersLogic = MeasureFrames(player, frames, nullptr, [&] { crowd.TopUp(); }).Logic();
    }
    return measures;
}

}  // namespace tide
