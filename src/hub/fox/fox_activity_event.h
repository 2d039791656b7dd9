#pragma once

/// The messages of the fox event.
namespace tide::FoxActivityEvent {

/// The event has been judged for the first time, or has opened or closed.
struct RefreshFoxActivityState {};
/// Progress may have changed, or was reset.
struct RefreshActivityTask {};
/// A task was claimed, which uncovers its piece of the puzzle.
struct GetPuzzle {};
struct RefreshRedDot {};
/// The puzzle's task list has closed, or the special worker was granted.
struct RefreshPuzzleState {};

}  // namespace tide::FoxActivityEvent
