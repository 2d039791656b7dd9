#pragma once

#include <string_view>

namespace tide {

/// Logs the exception being handled as an error, saying where it came from.
void LogCurrentException(std::string_view where);

/// Runs a call from the engine into the game: whatever it throws is logged and the frame goes on.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace tide
