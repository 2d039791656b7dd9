/*
 * Rethrows the exception being handled to learn its type, so call it only while one is being
 * handled; otherwise the bare throw terminates.
 */
#include "engine/core/guard.h"

#include <exception>

#include "platform/log.h"

namespace tide {

void LogCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", where);
    }
}

}  // namespace tide
