#pragma once

#include <string_view>

#include "publisher/offers/home_ad_event.h"

namespace tide {

/// How many videos of one home offer were rewarded today. The count and the time of the last one are kept in the
/// preference store; a count from before the latest daily refresh reads as 0.
class HomeAdCounter {
public:
    explicit HomeAdCounter(AdType type);

    int Today() const;
    /// The coin offer has none of its own, and takes that of the diamonds.
    int Limit() const;
    /// Seconds between two videos, which nothing waits for.
    int CoolDown() const;
    bool HasLeft() const { return Today() < Limit(); }

    /// One more, up to the limit.
    void CountVideo() const;
    void Reset() const;

private:
    AdType m_type;
    std::string_view m_countKey;
    std::string_view m_stampKey;
};

}  // namespace tide
