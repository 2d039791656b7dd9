#pragma once

namespace tide {

/// What the game asks of the application that hosts it on the device.
class GameHostActivity {
public:
    /// Opens the chat app on the players' group, whose key is the setting "links.chat_group". False when the chat app
    /// is not there to open it.
    static bool joinQQGroup();
};

}  // namespace tide
