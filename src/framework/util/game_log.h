#pragma once

#include <string_view>

#include "platform/log.h"

/// The game's own lines in the log, marked so that they stand out from the framework's.
namespace tide::GameLog {

inline void Log(std::string_view text) {
    tide::Log::Info("[Game] {}", text);
}
inline void Warning(std::string_view text) {
    tide::Log::Warning("[Game] {}", text);
}
inline void Error(std::string_view text) {
    tide::Log::Error("[Game] {}", text);
}

}  // namespace tide::GameLog
