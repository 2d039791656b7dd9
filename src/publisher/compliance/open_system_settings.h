#pragma once

#include "publisher/sdk/publisher_sdk.h"

namespace tide::OpenSystemSettings {

/// Opens the device's own settings, where the game's permissions are. A failure is never reported.
inline void Show() {
    PublisherSdk::Current()->OpenDeviceSettings();
}

}  // namespace tide::OpenSystemSettings
