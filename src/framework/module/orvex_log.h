#pragma once

#include <functional>
#include <string_view>

namespace tide {

enum class ELogLevel { Log, Warning, Error, Exception };

/// The framework's log. It writes nothing itself: every message goes to the registered callbacks, or nowhere.
namespace OrvexLog {

using Handler = std::function<void(ELogLevel, std::string_view)>;

void RegisterCallback(Handler callback);

/// The usual callback: passes a message on to the engine's log, where an exception counts as an error.
void ToEngineLog(ELogLevel level, std::string_view text);

void Log(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(std::string_view text);

}  // namespace OrvexLog
}  // namespace tide
