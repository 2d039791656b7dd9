#include <csignal>

#include <sys/resource.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "support/game.h"
#include "support/log_watch.h"

namespace tide {
namespace {

/// The save stops being written, as on a full disk: no file may grow past its first byte while the coins change.
void SaveFailing(Player& player) {
    AwaitHome(player);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{.rlim_cur = 1, .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    GetData<DataPlayer>()->AddCoins(300, "gallery");
    player.Wait(6);
    // The picture is a file too.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
    TakeErrors("Cannot save");
}

}  // namespace

GALLERY_SHOT("save_failing", SaveFailing, {.prepareSave = SaveAtLevel(1004)});

}  // namespace tide
