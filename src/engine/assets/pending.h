#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/clock.h"

namespace tide {

/// A load that finishes in the frame after it was asked for, or earlier if somebody insists on its result. There is no
/// thread behind it: the work is done by the first call of `Result`.
template <class T>
class Pending {
public:
    explicit Pending(std::function<T()> work) : m_work(std::move(work)), m_frame(Clock::FrameCount()) {}

    bool IsDone() const { return !m_work || Clock::FrameCount() > m_frame; }

    /// Finishes the load now if it is not done.
    const T& Result() {
        if (m_work) m_result = std::exchange(m_work, nullptr)();
        return m_result;
    }

private:
    std::function<T()> m_work;
    std::int64_t m_frame;
    T m_result{};
};

}  // namespace tide
