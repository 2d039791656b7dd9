#pragma once

namespace tide {

enum class EPushWay { TILI, DATE, ACT };

/// Where local notifications would be scheduled. The game sends none.
namespace NotificationManager {

inline void Update(EPushWay) {}
inline void CancelAllNotifications() {}

}  // namespace NotificationManager

}  // namespace tide
