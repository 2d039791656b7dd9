#pragma once

#include <string>

namespace tide {

/// Minutes and seconds of a span, "05:09"; the hours are left out, as the gifts never wait an hour.
std::string OnlineMinutesSeconds(int seconds);

}  // namespace tide
