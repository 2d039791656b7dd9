#pragma once

namespace tide {

/// Answers the time, game, content, lottery and environment services under their ".invalid" hosts, which no network
/// can resolve. Names and phone numbers that are posted to it are neither kept nor logged.
void ServeWebLocally();

}  // namespace tide
