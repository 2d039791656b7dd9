#pragma once

#include <functional>

#include "platform/date_time.h"

/// The game's rules without its windows: all tables, records and rule modules, over the local publisher. Frames are
/// stepped with `support/framework.h`, and saves are in `Preferences`.
///
///     StartRules([] { SetConstants("InitialCoin,50"); });
///     GetData<DataPlayer>()->AddCoins(5, "test");
///     RestartRules(TimeSpan::FromDays(1));
namespace tide {

/// Where the wall clock stands when the rules start: a Wednesday morning.
DateTime RulesStartTime();

/// Opens an empty save, loads the baked tables, lets `prepare` change rows, stored records or the clock, creates the
/// records and modules in the order of the boot, and runs frames until the server's time has arrived.
void StartRules(const std::function<void()>& prepare = {});

/// The same on the save and the clock that a `Player` without a scene has set up.
void StartRulesOnOpenSave(const std::function<void()>& prepare = {});

/// Quits in order, moves the clock by the time away, and starts again on the same store. Rows are the baked ones again,
/// unless `prepare` changes them.
void RestartRules(TimeSpan away = {}, const std::function<void()>& prepare = {});

}  // namespace tide
