#pragma once

#include <cstddef>

namespace tide {

/// Starts bringing every cache line of a block of memory into the cache, for a walk that will soon read all of it.
inline void PrefetchBytes(const void* start, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const auto* first = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(first + offset);
    // The block seldom starts on a line, so its end may lie on one more.
    if (bytes > 0) __builtin_prefetch(first + bytes - 1);
}

}  // namespace tide
