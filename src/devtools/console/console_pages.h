#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "framework/console/developer_console.h"
#include "framework/pools/reference_pool.h"
#include "platform/log.h"

/// The pages of the developer console.
namespace tide {

/// Each module's own status lines.
class GameModuleWindow final : public IConsoleWindow {
public:
    void OnGUI() override;

private:
    Vec2 _scrollPos{0};
};

/// The last 500 log lines, from the start of the run, whether the console is open or not.
class GameLogWindow final : public IConsoleWindow {
public:
    static constexpr std::size_t LOG_MAX_COUNT = 500;

    /// Pooled, as lines come and go all the time.
    struct LogWrapper final : IReference {
        LogLevel Type = LogLevel::Info;
        std::string Log;

        void OnRelease() override { Log.clear(); }
    };

    GameLogWindow();
    void OnGUI() override;
    const std::deque<std::shared_ptr<LogWrapper>>& Logs() const { return _logs; }

private:
    void OnLog(LogLevel level, std::string_view message);

    std::deque<std::shared_ptr<LogWrapper>> _logs;
    bool _showLog = true;
    bool _showWarning = true;
    bool _showError = true;
    Vec2 _scrollPos{0};
    std::unique_ptr<LogListener> _listener;
};

/// The game's time scale, and what is known of the machine and the run.
class ApplicationWindow final : public IConsoleWindow {
public:
    void OnGUI() override;

    void SetTimeScale(int level);
    int TimeScaleLevel() const { return _timeScaleLevel; }
    static float ScaleOf(int level);
    /// "{days}天{hours}小时{minutes}分".
    static std::string GetElapseTime(double seconds);
    static std::string GetNetworkState();

private:
    Vec2 _scrollPos{0};
    int _timeScaleLevel = 5;
};

/// The pools of plain objects.
class ReferencePoolWindow final : public IConsoleWindow {
public:
    void OnGUI() override;

private:
    Vec2 _scrollPos{0};
};

/// The bundle loaders, found by part of their name.
class AssetSystemWindow final : public IConsoleWindow {
public:
    /// Pooled, as the list is made anew on every pass.
    struct InfoWrapper final : IReference {
        std::string Info;
        bool Failed = false;

        void OnRelease() override {
            Info.clear();
            Failed = false;
        }
    };

    void OnGUI() override;
    void FilterInfos();
    void SetFilter(std::string key) { _filterKey = std::move(key); }
    const std::vector<std::shared_ptr<InfoWrapper>>& Infos() const { return _cacheInfos; }
    int LoaderTotalCount() const { return _loaderTotalCount; }

private:
    int _loaderTotalCount = 0;
    std::vector<std::shared_ptr<InfoWrapper>> _cacheInfos;
    std::string _filterKey;
    Vec2 _scrollPos{0};
};

/// The pools of scene objects.
class GameObjectPoolWindow final : public IConsoleWindow {
public:
    void OnGUI() override;

private:
    Vec2 _scrollPos{0};
};

}  // namespace tide
