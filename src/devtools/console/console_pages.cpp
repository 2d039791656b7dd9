/*
 * Draws six pages of the developer console: modules, log, application facts, reference pools,
 * asset loaders and object pools. The drawing is immediate: `OnGUI` asks the engine for its state
 * and draws it anew at each call, so what must last between calls, such as scroll positions,
 * toggles and the filter text, sits in the window's fields. The log page also gathers messages
 * between draws, through a listener. The log and asset pages borrow their row objects from
 * `ReferencePool` and have to hand them back.
 */
#include "devtools/console/console_pages.h"

#include <algorithm>

#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/gui/gui.h"
#include "framework/assets/asset_bundle_loader.h"
#include "framework/assets/asset_system.h"
#include "framework/console/console_gui.h"
#include "framework/module/orvex_engine.h"
#include "framework/pools/game_object_collector.h"
#include "framework/pools/game_object_pool_manager.h"
#include "framework/pools/reference_pool.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/system.h"

namespace tide {
namespace {

constexpr float kSpace = 15;

/// "{0:f1}" of megabytes as gigabytes.
std::string Gigabytes(int megabytes) {
    // Dividing by 1024.0 rather than 1024 keeps the fraction: 1536 gives "1.5".
    return fmt::format("{:.1f}", megabytes / 1024.0);
}

std::int64_t Megabytes(std::int64_t bytes) {
    return bytes / 1048576;
}

std::string LongDateTime(const DateTime& time) {
    return time.ToText("yyyy年M月d日") + time.ToText("HH:mm:ss");
}

}  // namespace

TIDE_CONSOLE_PAGE(GameModuleWindow, "游戏模块", 100);
TIDE_CONSOLE_PAGE(GameLogWindow, "游戏日志", 101);
TIDE_CONSOLE_PAGE(ApplicationWindow, "应用详情", 102);
TIDE_CONSOLE_PAGE(ReferencePoolWindow, "引用池", 103);
TIDE_CONSOLE_PAGE(AssetSystemWindow, "资源系统", 104);
TIDE_CONSOLE_PAGE(GameObjectPoolWindow, "游戏对象池", 105);

void GameModuleWindow::OnGUI() {
    // `ScrollView` takes the last position and returns the new one; without storing it the page
    // could not stay scrolled from one draw to the next.
    _scrollPos = ConsoleGUI::ScrollView(_scrollPos, 0, [] { OrvexEngine::DrawModulesGUIContent(); });
}

// The callback holds a bare `this`, so the window must stay at its address while the listener
// lives. The `unique_ptr` ends the listener together with the window.
GameLogWindow::GameLogWindow()
    : _listener(
          std::make_unique<LogListener>([this](LogLevel level, std::string_view message) { OnLog(level, message); })) {}

// Keeps the newest messages. The new entry goes in first and then at most one old one goes out, so
// the list never stays above `LOG_MAX_COUNT`.
void GameLogWindow::OnLog(LogLevel level, std::string_view message) {
    const std::shared_ptr<LogWrapper> entry = ReferencePool::Spawn<LogWrapper>();
    entry->Type = level;
    entry->Log = message;
    _logs.push_back(entry);
    if (_logs.size() <= LOG_MAX_COUNT) return;
    // Released before it is popped, as `front` refers to the list's own element.
    ReferencePool::Release(_logs.front());
    _logs.pop_front();
}

void GameLogWindow::OnGUI() {
    const ConsoleGUI::Styles& styles = ConsoleGUI::InitGlobalStyle();
    Gui::Row([this] {
        _showLog = ConsoleGUI::Toggle("Log", _showLog);
        _showWarning = ConsoleGUI::Toggle("Warning", _showWarning);
        _showError = ConsoleGUI::Toggle("Error", _showError);
    });
    // The toggles hide rows without deleting them: a hidden message still counts towards the limit
    // and comes back when its toggle is set, if it has not been pushed out by then.
    _scrollPos = ConsoleGUI::ScrollView(_scrollPos, styles.ToolbarStyle.fixedHeight, [this] {
        for (const std::shared_ptr<LogWrapper>& entry : _logs) {
            switch (entry->Type) {
                case LogLevel::Warning:
                    if (_showWarning) ConsoleGUI::YellowLable(entry->Log);
                    break;
                case LogLevel::Info:
                    if (_showLog) ConsoleGUI::Lable(entry->Log);
                    break;
                case LogLevel::Error:
                    if (_showError) ConsoleGUI::RedLable(entry->Log);
                    break;
            }
        }
    });
}

// Maps the levels onto speeds around the normal one at 5: levels 0 to 4 are fifths, and levels
// from 6 up are whole multiples. Level 3 gives 0.6, level 0 stops time at 0, level 6 gives 2 and
// level 9 gives 5.
float ApplicationWindow::ScaleOf(int level) {
    if (level == 5) return 1;
    if (level < 5) return static_cast<float>(level) / 5;
    return static_cast<float>(level - 4);
}

// The buttons pass the level plus or minus 1 unchecked; the clamp holds it to 0 to 9, so a further
// + at level 9 sets the speed to 5 again.
void ApplicationWindow::SetTimeScale(int level) {
    _timeScaleLevel = std::clamp(level, 0, 9);
    Clock::SetTimeScale(ScaleOf(_timeScaleLevel));
}

// Cuts off the fraction of a second, then splits by remainders: 93784 seconds are 1 day, 7384
// left, 2 hours, 184 left, 3 minutes, shown as "1天2小时3分". The last 4 seconds are not shown.
std::string ApplicationWindow::GetElapseTime(double seconds) {
    const auto t = static_cast<long long>(seconds);
    return Format("{0}天{1}小时{2}分", t / 86400, (t % 86400) / 3600, ((t % 86400) % 3600) / 60);
}

std::string ApplicationWindow::GetNetworkState() {
    switch (System::Network()) {
        case Reachability::None: return "not reachable";
        case Reachability::Carrier: return "carrier data network";
        case Reachability::LocalNetwork: return "local area network";
    }
    return {};
}

void ApplicationWindow::OnGUI() {
    _scrollPos = ConsoleGUI::ScrollView(_scrollPos, 0, [this] {
        const ConsoleGUI::Styles& styles = ConsoleGUI::InitGlobalStyle();
        Gui::Space(kSpace);
        Gui::Row([this, &styles] {
            if (Gui::Button("Reset", styles.ButtonStyle, 100)) SetTimeScale(5);
            if (Gui::Button("+", styles.ButtonStyle, 100)) SetTimeScale(_timeScaleLevel + 1);
            if (Gui::Button("-", styles.ButtonStyle, 100)) SetTimeScale(_timeScaleLevel - 1);
        });
        Gui::Space(kSpace);
        const Ref<DataRuntime> runtime = GetData<DataRuntime>();
        // `GetData` gives null when there is no such record, and the page then leaves this line
        // out.
        if (runtime) ConsoleGUI::Lable("Server Time : " + LongDateTime(runtime->GetServerTimeNow()));
        ConsoleGUI::Lable("Local Time : " + LongDateTime(DateTime::Now()));
        ConsoleGUI::Lable("Elapse Time : " + GetElapseTime(Clock::RealTime()));
        ConsoleGUI::Lable(Format("Time Scale : {0}", Clock::TimeScale()));
        Gui::Space(kSpace);
        ConsoleGUI::Lable("Engine : tidemarket");
        ConsoleGUI::Lable(Format("Developer Tools : {0}", System::DeveloperMode()));
        ConsoleGUI::Lable("Application Version : " + std::string(System::Version()));
        ConsoleGUI::Lable("Application Install Path : " + Files::ContentFolder().string());
        ConsoleGUI::Lable("Application Persistent Path : " + Files::SaveFolder().string());
        Gui::Space(kSpace);
        const DeviceFacts device = System::Device();
        ConsoleGUI::Lable("OS : " + device.operatingSystem);
        ConsoleGUI::Lable(Format("OS Memory : {0}GB", Gigabytes(device.memoryMegabytes)));
        ConsoleGUI::Lable("CPU : " + device.processor);
        ConsoleGUI::Lable(Format("CPU Core : {0}", device.processorCount));
        Gui::Space(kSpace);
        ConsoleGUI::Lable("Device UID : " + device.uniqueId);
        ConsoleGUI::Lable("Device Model : " + device.model);
        ConsoleGUI::Lable("Device Name : " + device.name);
        ConsoleGUI::Lable(Format("Device Type : {0}", device.deviceType));
        Gui::Space(kSpace);
        ConsoleGUI::Lable("Graphics Device Name : " + device.graphicsName);
        ConsoleGUI::Lable(Format("Graphics Device Type : {0}", device.graphicsType));
        ConsoleGUI::Lable("Graphics Version : " + device.graphicsVersion);
        // The drawing interface does not tell its memory.
        ConsoleGUI::Lable(Format("Graphics Memory : {0}GB", Gigabytes(0)));
        ConsoleGUI::Lable(Format("Graphics Shader Level : {0}", device.shaderVersion));
        ConsoleGUI::Lable(Format("Multi-threaded Rendering : {0}", false));
        ConsoleGUI::Lable(Format("Max Cubemap Size : {0}", device.maxCubemapSize));
        ConsoleGUI::Lable(Format("Max Texture Size : {0}", device.maxTextureSize));
        Gui::Space(kSpace);
        ConsoleGUI::Lable(Format("Supports Accelerometer : {0}", false));
        ConsoleGUI::Lable(Format("Supports Gyroscope : {0}", false));
        ConsoleGUI::Lable(Format("Supports Audio : {0}", device.supportsAudio));
        ConsoleGUI::Lable(Format("Supports GPS : {0}", false));
        Gui::Space(kSpace);
        ConsoleGUI::Lable(Format("Screen DPI : {0}", device.screenDpi));
        const glm::ivec2 size = Display::Size();
        ConsoleGUI::Lable(Format("Game Resolution : {0} x {1}", size.x, size.y));
        const glm::ivec2 desktop = Display::DesktopSize();
        ConsoleGUI::Lable(Format("Device Resolution : {0} x {1}", desktop.x, desktop.y));
        ConsoleGUI::Lable("Graphics Quality : Default");
        Gui::Space(kSpace);
        const MemoryFacts memory = System::Memory();
        ConsoleGUI::Lable(Format("Reserved Total Memory : {0}MB", Megabytes(memory.reserved)));
        ConsoleGUI::Lable(Format("Allocated Graphics Memory : {0}MB", 0));
        ConsoleGUI::Lable(Format("Used Memory Pool : {0}MB", Megabytes(memory.resident)));
        ConsoleGUI::Lable(Format("Unused Memory Pool : {0}MB", Megabytes(memory.heapFree)));
        // The bytes are added before the division, so this may exceed the sum of the used and
        // unused lines: 1.6 MB used and 1.6 MB free show as 1 and 1, but as 3 in total.
        ConsoleGUI::Lable(Format("Heap Total : {0}MB", Megabytes(memory.heapUsed + memory.heapFree)));
        ConsoleGUI::Lable(Format("Heap Used : {0}MB", Megabytes(memory.heapUsed)));
        Gui::Space(kSpace);
        const PowerFacts power = System::Power();
        ConsoleGUI::Lable(Format("Battery Level : {0}", power.level));
        ConsoleGUI::Lable(Format("Battery Status : {0}", power.status));
        ConsoleGUI::Lable("Network Status : " + GetNetworkState());
    });
}

// The total stays above the scrolled part, and `ScrollView` gets that label's font size as its
// second argument, where the pages that begin with the list pass 0.
void ReferencePoolWindow::OnGUI() {
    const ConsoleGUI::Styles& styles = ConsoleGUI::InitGlobalStyle();
    ConsoleGUI::Lable(Format("池总数：{0}", ReferencePool::Count()));
    _scrollPos = ConsoleGUI::ScrollView(_scrollPos, styles.LableStyle.fontSize, [] {
        for (const auto& [type, pool] : ReferencePool::GetAllCollectors()) {
            ConsoleGUI::Lable(Format("[{0}] CacheCount = {1} SpwanCount = {2}", TypeName(pool->ClassType()),
                                     pool->Count(), pool->SpawnCount()));
        }
    });
}

// Rebuilds the rows from the loaders that exist now. The old rows go back to the pool before the
// list is cleared, because clearing first would leave nothing to hand back.
void AssetSystemWindow::FilterInfos() {
    ReferencePool::Release(_cacheInfos);
    _cacheInfos.clear();
    const std::vector<Ref<AssetBundleLoader>> loaders = AssetSystem::GetAllLoaders();
    _loaderTotalCount = static_cast<int>(loaders.size());
    for (const Ref<AssetBundleLoader>& loader : loaders) {
        const AssetBundleInfo& info = loader->BundleInfo();
        // The key may match any part of the bundle's name, with case counting; an empty key lets
        // everything through.
        if (!_filterKey.empty() && info.BundleName.find(_filterKey) == std::string::npos) continue;
        const std::shared_ptr<InfoWrapper> entry = ReferencePool::Spawn<InfoWrapper>();
        entry->Info =
            Format("资源名称：{0}  资源版本：{1}  引用计数：{2}", info.BundleName, info.Version, loader->RefCount());
        // A row turns red when the loader itself failed or when at least one of its providers did,
        // even if the loader did not.
        entry->Failed = loader->States() == ELoaderStates::Fail || loader->GetFailedProviderCount() > 0;
        _cacheInfos.push_back(entry);
    }
    // Sorted by the whole text, which begins with the bundle's name, so rows keep their places
    // from draw to draw whatever order the loaders come in.
    std::ranges::sort(_cacheInfos, {}, [](const std::shared_ptr<InfoWrapper>& entry) { return entry->Info; });
}

void AssetSystemWindow::OnGUI() {
    // Runs before the text field, so a key typed in this draw filters the rows from the next draw
    // on.
    FilterInfos();
    const ConsoleGUI::Styles& styles = ConsoleGUI::InitGlobalStyle();
    Gui::Row([this, &styles] {
        Gui::Label("搜索关键字 : ", styles.LableStyle, 200);
        _filterKey = Gui::TextField(_filterKey, styles.TextFieldStyle, 500);
    });
    ConsoleGUI::Lable(Format("加载器总数：{0}", _loaderTotalCount));
    _scrollPos =
        ConsoleGUI::ScrollView(_scrollPos, styles.ToolbarStyle.fixedHeight + styles.LableStyle.fontSize, [this] {
            for (const std::shared_ptr<InfoWrapper>& info : _cacheInfos) {
                if (info->Failed) {
                    ConsoleGUI::RedLable(info->Info);
                } else {
                    ConsoleGUI::Lable(info->Info);
                }
            }
        });
}

void GameObjectPoolWindow::OnGUI() {
    // Asked first, so that `Instance` is used only when the manager is there; otherwise one yellow
    // line replaces the page.
    if (!OrvexEngine::Contains(typeid(GameObjectPoolManager))) {
        return ConsoleGUI::YellowLable("GameObjectPoolManager is not create.");
    }
    const ConsoleGUI::Styles& styles = ConsoleGUI::InitGlobalStyle();
    const auto& pools = GameObjectPoolManager::Instance()->GetAllCollectors();
    ConsoleGUI::Lable(Format("池总数：{0}", pools.size()));
    _scrollPos = ConsoleGUI::ScrollView(_scrollPos, styles.LableStyle.fontSize, [&pools] {
        for (const auto& [location, pool] : pools) {
            const std::string line =
                Format("[{0}] CacheCount = {1} SpwanCount = {2}", pool->Location(), pool->Count(), pool->SpawnCount());
            if (pool->States() == EAssetStates::Fail) {
                ConsoleGUI::RedLable(line);
            } else {
                ConsoleGUI::Lable(line);
            }
        }
    });
}

}  // namespace tide
