#pragma once

#include <string_view>

namespace tide {

/// The local publisher: an SDK and web services that answer inside the process, so that the game is whole with no
/// network and sends nothing anywhere. What it records goes to small files beside the save.
namespace StandIn {

/// Becomes the game's SDK, and answers the web requests to the hosts of the shipped settings.
void Install();

enum class Service {
    SdkStart,
    Login,
    Account,
    RealName,
    Device,
    AdLoad,
    AdShow,
    AbConfig,
    Feedback,
    TextCheck,
    GiftCode,
    Time,
    GameService,
    RemoteTexts,
    Lottery,
    Environment
};
constexpr int kServiceCount = static_cast<int>(Service::Environment) + 1;

/// The ways in which a real service lets one down. An SDK call that hangs ends when the fault is lifted; a web
/// request that hangs runs into its time-out.
enum class Fault { None, Fail, Hang, Nonsense };

/// Holds until it is set again or the game quits. It may be set before `Install`.
void SetFault(Service service, Fault fault);
Fault FaultOf(Service service);

/// Serves this in place of the shipped remote text of that name.
void SetRemoteText(std::string_view name, std::string_view text);

/// Knows this gift code as well as the shipped ones, and answers it with the JSON.
void SetGiftCode(std::string_view code, std::string_view json);

/// The files beside the save, with one line for each entry.
constexpr std::string_view kAnalyticsFile = "analytics.log";
constexpr std::string_view kCrashFile = "crashes.log";

}  // namespace StandIn

}  // namespace tide
