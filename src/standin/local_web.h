#pragma once

namespace tide {

/// Answers the time, game, content, lottery and environment services under their ".invalid" hosts, which no network
/// can resolve. Names and phone numbers that are posted to it are neither kept nor logged; the prize draw keeps a
/// digest of each player who has entered, and answers a second entry as a real one would.
void ServeWebLocally();

}  // namespace tide
