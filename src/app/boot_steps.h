#pragma once

#include <memory>

namespace tide {

class IBundleServices;

/// The steps of the boot that take no time, in the order the launcher makes them.
namespace Boot {

/// The preference that is 1 once the first run has emptied the store.
constexpr const char* kFirstRunKey = "clearAllSaveByFristOpenOne";

/// Puts the local stand-in behind the publisher's SDK and web services.
void InstallPublisher();
/// Once for each installation, empties the preference store.
void WipeSaveOnFirstRun();
void CreateResourceManager(std::shared_ptr<IBundleServices> bundleServices);
/// Needs the tables. The order of creation is also the order of the updates in a frame.
void CreateGameModules();
/// Enters the first procedure and creates the last modules.
void StartGame();

}  // namespace Boot
}  // namespace tide
